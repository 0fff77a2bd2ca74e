/*
 * Fills the first "{}" of a template with a count in decimal, failing fast through platform::check
 * when the template has no placeholder.
 */
#include "ui/text_template.h"

#include <charconv>

#include "platform/fail_fast.h"

namespace voran::ui {

namespace {
constexpr std::string_view PLACEHOLDER = "{}";
}  // namespace

std::string fill_count(std::string_view text_template, std::uint64_t n) {
  const std::size_t at = text_template.find(PLACEHOLDER);
  platform::check(at != std::string_view::npos, "a counted text without its placeholder");
  // 24 bytes hold all 20 digits of the largest 64-bit value, so to_chars cannot run short. For
  // example, n = 80 with "Up to {} values" gives "Up to 80 values".
  char digits[24];
  char* const end = std::to_chars(std::begin(digits), std::end(digits), n).ptr;
  std::string text;
  text.reserve(text_template.size() + sizeof digits);
  text.append(text_template.substr(0, at));
  text.append(std::begin(digits), end);
  text.append(text_template.substr(at + PLACEHOLDER.size()));
  return text;
}

}  // namespace voran::ui
