// The one-line diagnostic of a failed run.
#include <string>

#include "framework/runner.h"

namespace voran::framework {

namespace {

std::string_view what_failed(RunError::Kind kind) {
  switch (kind) {
    case RunError::Kind::EventLoop:
      return "the event loop failed";
    case RunError::Kind::Window:
      return "the window could not be created";
    case RunError::Kind::OpenGl:
      return "no OpenGL 2.1 or newer context";
    case RunError::Kind::Renderer:
      return "the renderer could not start";
    case RunError::Kind::Run:
      break;
  }
  return "the run failed";
}

}  // namespace

std::string describe(const RunError& error) {
  std::string line{what_failed(error.kind)};
  if (!error.detail.empty()) {
    line += ": ";
    line += error.detail;
  }
  // One line, whatever the system put into its message.
  for (char& c : line) {
    if (c == '\n' || c == '\r') {
      c = ' ';
    }
  }
  while (line.ends_with(' ')) {
    line.pop_back();
  }
  return line;
}

}  // namespace voran::framework
