// The code points the encodings name: the range of Unicode, the surrogates that UTF-16 pairs,
// and the character that stands in for what cannot be encoded.
#pragma once

namespace voran::text {

inline constexpr char32_t MAX_CODE_POINT = 0x10FFFF;
inline constexpr char32_t FIRST_SURROGATE = 0xD800;
inline constexpr char32_t LAST_HIGH_SURROGATE = 0xDBFF;
inline constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
inline constexpr char32_t LAST_SURROGATE = 0xDFFF;
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// A code point that is no surrogate: the only kind that UTF-8 and UTF-16 may carry.
constexpr bool is_scalar_value(char32_t c) {
  return c <= MAX_CODE_POINT && (c < FIRST_SURROGATE || c > LAST_SURROGATE);
}

}  // namespace voran::text
