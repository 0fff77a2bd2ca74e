// The native runner: opens the window, creates its OpenGL context, calls the creation callback
// once, runs the event loop with the application's two per-frame operations until the window
// closes, destroys the application and returns.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "framework/application.h"
#include "framework/window_options.h"

namespace voran::framework {

struct RunError {
  enum class Kind : std::uint8_t { EventLoop, Window, OpenGl, Renderer, Run };
  Kind kind = Kind::Run;
  // What the system said, for the diagnostic line.
  std::string detail{};
};

// "<what failed>: <detail>", one line.
std::string describe(const RunError& error);

std::expected<void, RunError> run_native(std::string_view app_name, WindowOptions options,
                                         AppCreator create);

}  // namespace voran::framework
