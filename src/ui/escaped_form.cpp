/*
 * Builds a display copy of a secret in which each zero-width character listed by the generator
 * becomes a six-character escape and every other character keeps its UTF-8 bytes. Two passes share
 * one rule: the first sums the output length, the second writes into a buffer of that capacity,
 * and a final check ends the process if the two disagree.
 */
#include "ui/escaped_form.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "generator/zero_width_chars.h"
#include "platform/fail_fast.h"
#include "text/utf8.h"

namespace voran::ui {
namespace {

constexpr std::size_t ESCAPE_LENGTH = 6;  // backslash, "u", four hexadecimal digits

bool is_zero_width(char32_t code_point) {
  return std::ranges::any_of(generator::ZERO_WIDTH_CHARS,
                             [code_point](const auto& z) { return z.code_point == code_point; });
}

// "\u200B": the code point as four upper-case hexadecimal digits.
std::array<char, ESCAPE_LENGTH> escape_of(char32_t code_point) {
  constexpr std::string_view HEX_UPPER = "0123456789ABCDEF";
  // Each digit is one nibble, highest first, so the code point 0x2060 gives the digits 2, 0, 6 and
  // 0.
  return {'\\',
          'u',
          HEX_UPPER[(code_point >> 12) & 0xF],
          HEX_UPPER[(code_point >> 8) & 0xF],
          HEX_UPPER[(code_point >> 4) & 0xF],
          HEX_UPPER[code_point & 0xF]};
}

}  // namespace

generator::SecretText escaped_form(std::string_view secret) {
  // Counted first, so the form is allocated once at its final size and never moves.
  std::size_t length = 0;
  const bool well_formed =
      text::for_each_utf8_char(secret, [&length](text::Utf8Char c, std::size_t) {
        // An escaped character counts six bytes whatever its UTF-8 length, and any other character
        // counts its own bytes, so a two-byte letter followed by one zero-width character sums to
        // 2 + 6 = 8.
        length += is_zero_width(c.code_point) ? ESCAPE_LENGTH : c.length;
      });
  platform::check(well_formed, "malformed UTF-8 in a secret");

  generator::SecretText escaped = generator::SecretText::with_capacity(length);
  text::for_each_utf8_char(secret, [&](text::Utf8Char c, std::size_t at) {
    if (is_zero_width(c.code_point)) {
      escaped.append(escape_of(c.code_point));
    } else {
      escaped.append(std::span<const char>(secret.data() + at, c.length));
    }
  });
  platform::check(escaped.size() == length, "escaped form miscounted");
  return escaped;
}

}  // namespace voran::ui
