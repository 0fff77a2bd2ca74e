#include "ui/escaped_form.h"

#include <array>
#include <cstddef>
#include <span>

#include "generator/zero_width_chars.h"
#include "platform/fail_fast.h"

namespace voran::ui {
namespace {

constexpr std::size_t ESCAPE_LENGTH = 6;  // backslash, "u", four hexadecimal digits

// The byte count of the UTF-8 character that starts with `lead`.
std::size_t utf8_length(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  if (lead >= 0xF0) {
    return 4;
  }
  if (lead >= 0xE0) {
    return 3;
  }
  platform::check(lead >= 0xC0, "malformed UTF-8 in a secret");
  return 2;
}

// The zero-width character that starts at `at`, if any.
const generator::ZeroWidthChar* zero_width_at(std::string_view text, std::size_t at) {
  for (const generator::ZeroWidthChar& z : generator::ZERO_WIDTH_CHARS) {
    if (text.substr(at, z.utf8.size()) == z.utf8) {
      return &z;
    }
  }
  return nullptr;
}

// "\u200B": the code point as four upper-case hexadecimal digits.
std::array<char, ESCAPE_LENGTH> escape_of(char32_t code_point) {
  constexpr std::string_view HEX_UPPER = "0123456789ABCDEF";
  return {'\\',
          'u',
          HEX_UPPER[(code_point >> 12) & 0xF],
          HEX_UPPER[(code_point >> 8) & 0xF],
          HEX_UPPER[(code_point >> 4) & 0xF],
          HEX_UPPER[code_point & 0xF]};
}

}  // namespace

generator::SecretText escaped_form(std::string_view text) {
  // Counted first, so the form is allocated once at its final size and never moves.
  std::size_t length = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t step = utf8_length(static_cast<unsigned char>(text[at]));
    length += zero_width_at(text, at) != nullptr ? ESCAPE_LENGTH : step;
    at += step;
  }

  generator::SecretText escaped = generator::SecretText::with_capacity(length);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t step = utf8_length(static_cast<unsigned char>(text[at]));
    platform::check(at + step <= text.size(), "truncated UTF-8 in a secret");
    if (const generator::ZeroWidthChar* z = zero_width_at(text, at)) {
      const auto escape = escape_of(z->code_point);
      escaped.append(escape);
    } else {
      escaped.append(std::span<const char>(text.data() + at, step));
    }
    at += step;
  }
  platform::check(escaped.size() == length, "escaped form miscounted");
  return escaped;
}

}  // namespace voran::ui
