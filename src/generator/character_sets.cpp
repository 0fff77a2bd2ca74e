/*
 * Builds the working sets of one generation by filtering fixed sources. Each source character is
 * kept, in source order, only when char_allowed passes it under the options' look-alike and shell
 * filters. The digit and special sets are always built. The specials join the alphabet only when
 * the options turn them on.
 */
#include "generator/character_sets.h"

namespace voran::generator {
namespace {

bool contains(std::string_view set, char32_t c) {
  for (const char member : set) {
    if (static_cast<char32_t>(member) == c) {
      return true;
    }
  }
  return false;
}

void append_allowed(const PasswordOptions& options, std::string_view source,
                    std::vector<char32_t>& out) {
  for (const char c : source) {
    if (char_allowed(options, static_cast<char32_t>(c))) {
      out.push_back(static_cast<char32_t>(c));
    }
  }
}

}  // namespace

bool char_allowed(const PasswordOptions& options, char32_t c) {
  if (options.exclude_lookalikes && contains(LOOKALIKE_CHARS, c)) {
    return false;
  }
  if (options.shell_filter && contains(SHELL_FILTER_CHARS, c)) {
    return false;
  }
  return true;
}

bool is_anchor_char(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

CharacterSets build_character_sets(const PasswordOptions& options) {
  CharacterSets sets;
  append_allowed(options, DIGITS, sets.digits);
  append_allowed(options, SPECIALS, sets.specials);
  append_allowed(options, LETTERS, sets.alphabet);
  // Digits go into their own set, which serves the forced min_digits draws, and again into the
  // alphabet after the letters.
  append_allowed(options, DIGITS, sets.alphabet);
  if (options.specials) {
    append_allowed(options, SPECIALS, sets.alphabet);
  }
  return sets;
}

}  // namespace voran::generator
