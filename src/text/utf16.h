// UTF-16 as the system takes and gives it: surrogate pairs for the characters beyond U+FFFF, the
// encoder, and the decoder that tells an unpaired surrogate.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "text/code_point.h"

namespace voran::text {

// The first code point that needs a surrogate pair.
inline constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
inline constexpr unsigned SURROGATE_BITS = 10;
inline constexpr char32_t LOW_SURROGATE_MASK = 0x3FF;

constexpr bool is_high_surrogate(char32_t unit) {
  return unit >= FIRST_SURROGATE && unit <= LAST_HIGH_SURROGATE;
}

constexpr bool is_low_surrogate(char32_t unit) {
  return unit >= FIRST_LOW_SURROGATE && unit <= LAST_SURROGATE;
}

// The units of one character: one, or a surrogate pair.
struct Utf16Units {
  std::array<char16_t, 2> units{};
  std::size_t length = 0;

  constexpr std::u16string_view view() const { return {units.data(), length}; }
};

// The UTF-16 of `c`. A value that is no scalar value becomes U+FFFD, so no writer can put a lone
// surrogate into a text.
constexpr Utf16Units encode_utf16(char32_t c) {
  const char32_t value = is_scalar_value(c) ? c : REPLACEMENT_CHARACTER;
  if (value < FIRST_SUPPLEMENTARY) {
    return {.units = {static_cast<char16_t>(value)}, .length = 1};
  }
  const char32_t offset = value - FIRST_SUPPLEMENTARY;
  return {.units = {static_cast<char16_t>(FIRST_SURROGATE + (offset >> SURROGATE_BITS)),
                    static_cast<char16_t>(FIRST_LOW_SURROGATE + (offset & LOW_SURROGATE_MASK))},
          .length = 2};
}

// One character of a UTF-16 text.
struct Utf16Char {
  char32_t code_point = 0;
  std::size_t length = 0;  // units

  friend bool operator==(const Utf16Char&, const Utf16Char&) = default;
};

// The character that starts at unit `at` of `units`; none when `at` is past the end or the unit
// there is a surrogate that is not the high half of a pair.
constexpr std::optional<Utf16Char> decode_utf16(std::u16string_view units, std::size_t at) {
  if (at >= units.size()) {
    return std::nullopt;
  }
  const char32_t unit = units[at];
  if (!is_high_surrogate(unit) && !is_low_surrogate(unit)) {
    return Utf16Char{.code_point = unit, .length = 1};
  }
  if (is_low_surrogate(unit) || at + 1 == units.size() || !is_low_surrogate(units[at + 1])) {
    return std::nullopt;
  }
  const char32_t high = unit - FIRST_SURROGATE;
  const char32_t low = units[at + 1] - FIRST_LOW_SURROGATE;
  return Utf16Char{.code_point = FIRST_SUPPLEMENTARY + ((high << SURROGATE_BITS) | low),
                   .length = 2};
}

}  // namespace voran::text
