/*
 * Writes each part with fwrite, then a line break, then flushes so the line is out before the
 * process ends.
 */
#include <cstdio>

#include "platform/error_output.h"

namespace voran::platform {

void write_error_line(std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) {
    std::fwrite(part.data(), 1, part.size(), stderr);
  }
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace voran::platform
