// The invisible characters a password may carry between its letters and digits.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace voran::generator {

struct ZeroWidthChar {
  char32_t code_point;
  std::string_view utf8;
};

inline constexpr std::array<ZeroWidthChar, 3> ZERO_WIDTH_CHARS{{
    {U'\u200B', "\xE2\x80\x8B"},  // zero width space
    {U'\u200C', "\xE2\x80\x8C"},  // zero width non-joiner
    {U'\u200D', "\xE2\x80\x8D"},  // zero width joiner
}};

// Every zero-width character takes this many bytes in UTF-8.
inline constexpr std::size_t ZERO_WIDTH_UTF8_BYTES = 3;

}  // namespace voran::generator
