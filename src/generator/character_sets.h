// The character sets passwords and PINs are drawn from, and their filters.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "generator/password_options.h"

namespace voran::generator {

inline constexpr std::string_view DIGITS = "0123456789";
inline constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Characters easily mistaken for one another in many fonts.
inline constexpr std::string_view LOOKALIKE_CHARS = "0OoIl1";
// Characters a shell treats specially even inside quotes: " ' \ $ ` !
inline constexpr std::string_view SHELL_FILTER_CHARS = "\"'\\$`!";

namespace detail {
constexpr std::array<char, 32> ascii_punctuation() {
  std::array<char, 32> out{};
  std::size_t next = 0;
  for (char c = '!'; c <= '~'; ++c) {
    const bool digit = c >= '0' && c <= '9';
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lower = c >= 'a' && c <= 'z';
    if (!digit && !upper && !lower) {
      out[next++] = c;
    }
  }
  return out;
}
}  // namespace detail

// Every ASCII punctuation character, "!" to "~", in ascending code order.
inline constexpr std::array<char, 32> SPECIALS_ARRAY = detail::ascii_punctuation();
inline constexpr std::string_view SPECIALS{SPECIALS_ARRAY.data(), SPECIALS_ARRAY.size()};

// False for a look-alike when those are excluded, then for a shell character when those are
// filtered; true otherwise.
bool char_allowed(const PasswordOptions& options, char32_t c);

// True exactly for the ASCII digits and letters.
bool is_anchor_char(char32_t c);

// The working sets of one generation, each in the order of its source. The alphabet is the
// letters, then the digits, then (only with specials on) the special characters, all filtered.
struct CharacterSets {
  std::vector<char32_t> digits;
  std::vector<char32_t> specials;
  std::vector<char32_t> alphabet;
};

CharacterSets build_character_sets(const PasswordOptions& options);

}  // namespace voran::generator
