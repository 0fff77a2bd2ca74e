#include "platform/fail_fast.h"

#include <cstdio>

namespace voran::platform {

void fail_fast(std::string_view what, std::source_location where) {
  std::fprintf(stderr, "%.*s (%s:%u)\n", static_cast<int>(what.size()), what.data(),
               where.file_name(), static_cast<unsigned>(where.line()));
  std::fflush(stderr);
  detail::terminate_process_now();
}

void imgui_assert_failed(const char* expression, const char* file, int line) {
  std::fprintf(stderr, "ImGui assertion failed: %s (%s:%d)\n", expression, file, line);
  std::fflush(stderr);
  detail::terminate_process_now();
}

}  // namespace voran::platform
