// UTF-8 text turned into UTF-16, for the system calls that take it: the number of units first, so
// the caller can allocate once at the final size, then the units themselves.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "text/utf16.h"
#include "text/utf8.h"

namespace voran::text {

// The number of UTF-16 units of the text; none when it is malformed.
constexpr std::optional<std::size_t> utf16_length(std::string_view utf8) {
  std::size_t units = 0;
  const bool well_formed = for_each_utf8_char(utf8, [&units](Utf8Char c, std::size_t) {
    units += c.code_point < FIRST_SUPPLEMENTARY ? 1 : 2;
  });
  return well_formed ? std::optional<std::size_t>(units) : std::nullopt;
}

// Hands every UTF-16 unit of the text to put(unit), in order. Returns false when the text is
// malformed; the units of the characters before the first malformed one have been handed over
// then.
template <class Put>
constexpr bool put_utf16_units(std::string_view utf8, Put&& put) {
  return for_each_utf8_char(utf8, [&put](Utf8Char c, std::size_t) {
    const Utf16Units units = encode_utf16(c.code_point);
    for (std::size_t i = 0; i < units.length; ++i) {
      put(units.units[i]);
    }
  });
}

}  // namespace voran::text
