#include "clipboard/utf16.h"

#include <optional>

#include "platform/fail_fast.h"
#include "text/utf8_to_utf16.h"

namespace voran::clipboard {
namespace {

std::size_t utf16_unit_count(std::string_view utf8) {
  const std::optional<std::size_t> units = text::utf16_length(utf8);
  // A malformed text could otherwise put a stray surrogate or an early 0 unit on the clipboard.
  platform::check(units.has_value(), "malformed UTF-8 text");
  return *units;
}

}  // namespace

generator::SecretBuffer<char16_t> to_terminated_utf16(std::string_view utf8) {
  auto out = generator::SecretBuffer<char16_t>::with_capacity(utf16_unit_count(utf8) + 1);
  const bool well_formed =
      text::put_utf16_units(utf8, [&out](char16_t unit) { out.push_back(unit); });
  platform::check(well_formed, "malformed UTF-8 text");
  out.push_back(u'\0');
  platform::check(out.size() == out.capacity(), "UTF-16 count and encoding disagree");
  return out;
}

}  // namespace voran::clipboard
