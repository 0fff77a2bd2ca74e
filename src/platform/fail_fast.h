// Ending the process on a programming error: an index out of range, an overflow, a broken
// invariant. Nothing recovers from these, so nothing runs after them: no clean-up, no message box.
#pragma once

#include <source_location>
#include <string_view>

namespace voran::platform {

// Writes "<what> (<file>:<line>)" to standard error and ends the process through the system's
// fail-fast service.
[[noreturn]] void fail_fast(std::string_view what,
                            std::source_location where = std::source_location::current());

// Ends the process when `condition` does not hold.
inline void check(bool condition, std::string_view what,
                  std::source_location where = std::source_location::current()) {
  if (!condition) [[unlikely]] {
    fail_fast(what, where);
  }
}

// Dear ImGui's IM_ASSERT, which has no source_location.
[[noreturn]] void imgui_assert_failed(const char* expression, const char* file, int line);

namespace detail {
// The system's own way to end the process at once; never returns.
[[noreturn]] void terminate_process_now();
}  // namespace detail

}  // namespace voran::platform
