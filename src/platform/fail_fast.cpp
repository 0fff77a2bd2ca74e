/*
 * Builds the fatal-error line for fail_fast and for ImGui assertions, then writes it and ends the
 * process. The line number is formatted with to_chars into a fixed array, so nothing is allocated.
 */
#include "platform/fail_fast.h"

#include <array>
#include <charconv>

#include "platform/error_output.h"

namespace voran::platform {

namespace {

// A line number as text, without allocating.
struct LineText {
  // 24 characters hold any long long in decimal, sign included (at most 20), so to_chars cannot
  // run out of room.
  std::array<char, 24> digits{};
  std::size_t length = 0;
  std::string_view view() const { return {digits.data(), length}; }
};

LineText line_text(long long line) {
  LineText result;
  const std::to_chars_result written =
      std::to_chars(result.digits.data(), result.digits.data() + result.digits.size(), line);
  result.length = static_cast<std::size_t>(written.ptr - result.digits.data());
  return result;
}

}  // namespace

void fail_fast(std::string_view what, std::source_location where) {
  const LineText line = line_text(where.line());
  write_error_line({what, " (", where.file_name(), ":", line.view(), ")"});
  detail::terminate_process_now();
}

void imgui_assert_failed(const char* expression, const char* file, int line) {
  const LineText number = line_text(line);
  write_error_line({"ImGui assertion failed: ", expression, " (", file, ":", number.view(), ")"});
  detail::terminate_process_now();
}

}  // namespace voran::platform
