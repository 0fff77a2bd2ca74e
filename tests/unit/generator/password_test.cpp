/*
 * Tests generate_password and its helpers. Validation is checked with a source that holds no
 * draws, so every refusal must come before any randomness is used, and in a fixed order. Character
 * set sizes and orders are checked under the lookalike and shell filters, entropy is checked
 * against the number of choices drawn, and many real draws from the system source check the
 * minimum digits, the special character, both filters, PIN output and where zero-width characters
 * may stand.
 */
#include "generator/password.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "generator/character_sets.h"
#include "generator/zero_width_chars.h"
#include "support/case_name.h"
#include "support/scripted_random_source.h"

namespace voran::generator {
namespace {

using testing::ScriptedRandomSource;

PasswordOptions default_options() {
  // 32 characters, at least 5 digits, specials on and no zero-width characters.
  return {.length = 32, .min_digits = 5, .hidden_count = 0, .specials = true};
}

// ---- Validation ----

struct ValidationCase {
  const char* name;
  PasswordOptions options;
  bool pin = false;
  // The error expected when the options are refused.
  GenerationError expected;
};

class PasswordValidationTest : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(PasswordValidationTest, RefusesBeforeDrawing) {
  const ValidationCase& c = GetParam();
  // An empty script: any draw would run out, and calls() must stay 0.
  ScriptedRandomSource source({});
  const auto result = generate_password(source, c.options, c.pin);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error(), c.expected);
  EXPECT_EQ(source.calls(), 0u);
}

// Length is checked first (1 to 256), then min_digits against the length, then hidden_count (up to
// 256); each case breaks a later rule as well, and the earlier error must win. The hidden limit
// applies even to a PIN.
INSTANTIATE_TEST_SUITE_P(
    Order, PasswordValidationTest,
    ::testing::Values(ValidationCase{.name = "length0",
                                     .options = {.length = 0, .min_digits = 5},
                                     .expected = GenerationError::LengthOutOfRange},
                      ValidationCase{.name = "length257_pin",
                                     .options = {.length = 257, .min_digits = 257},
                                     .pin = true,
                                     .expected = GenerationError::LengthOutOfRange},
                      ValidationCase{.name = "length_before_hidden",
                                     .options = {.length = 300, .hidden_count = 300},
                                     .expected = GenerationError::LengthOutOfRange},
                      ValidationCase{
                          .name = "min_digits_before_hidden",
                          .options = {.length = 10, .min_digits = 11, .hidden_count = 300},
                          .expected = GenerationError::MinDigitsExceedLength},
                      ValidationCase{.name = "hidden257",
                                     .options = {.length = 10, .hidden_count = 257},
                                     .expected = GenerationError::HiddenOutOfRange},
                      ValidationCase{.name = "hidden257_pin",
                                     .options = {.length = 4, .min_digits = 4, .hidden_count = 257},
                                     .pin = true,
                                     .expected = GenerationError::HiddenOutOfRange}),
    testing::CaseName{});

TEST(PasswordValidation, AcceptsTheLimits) {
  auto source = platform::make_system_random_source();
  // The limits themselves pass: length 1, 256 with 256 digits and 256 hidden, and min_digits equal
  // to the length.
  for (const PasswordOptions options : {
           PasswordOptions{.length = 1},
           PasswordOptions{.length = 256, .min_digits = 256, .hidden_count = 256},
           PasswordOptions{.length = 10, .min_digits = 10},
       }) {
    EXPECT_TRUE(generate_password(*source, options, false).has_value());
  }
}

// ---- Character sets ----

struct SetSizeCase {
  // The two filters, and the set sizes expected under them.
  bool exclude_lookalikes;
  bool shell_filter;
  std::size_t digits;
  std::size_t specials;
  std::size_t alphabet_without_specials;
  std::size_t alphabet_with_specials;
};

// Without filters there are 10 digits, 32 specials and 62 letters and digits. Excluding lookalikes
// removes 2 digits and 6 characters in all from the alphabet, and the shell filter removes 6
// specials. With specials on, the alphabet grows by the specials left: 56 + 26 = 82. The specials
// set is built even when specials are off.
TEST(CharacterSets, SizesOfTheFourFilterCombinations) {
  const SetSizeCase cases[] = {{.exclude_lookalikes = false,
                                .shell_filter = false,
                                .digits = 10,
                                .specials = 32,
                                .alphabet_without_specials = 62,
                                .alphabet_with_specials = 94},
                               {.exclude_lookalikes = true,
                                .shell_filter = false,
                                .digits = 8,
                                .specials = 32,
                                .alphabet_without_specials = 56,
                                .alphabet_with_specials = 88},
                               {.exclude_lookalikes = false,
                                .shell_filter = true,
                                .digits = 10,
                                .specials = 26,
                                .alphabet_without_specials = 62,
                                .alphabet_with_specials = 88},
                               {.exclude_lookalikes = true,
                                .shell_filter = true,
                                .digits = 8,
                                .specials = 26,
                                .alphabet_without_specials = 56,
                                .alphabet_with_specials = 82}};
  for (const SetSizeCase& c : cases) {
    // Labels any failure with the two flags, printed as a pair such as "10".
    SCOPED_TRACE(::testing::Message() << c.exclude_lookalikes << c.shell_filter);
    PasswordOptions options{.exclude_lookalikes = c.exclude_lookalikes,
                            .shell_filter = c.shell_filter};
    // Specials are switched on the same options, so both alphabets come from one filter
    // combination.
    options.specials = false;
    const CharacterSets without = build_character_sets(options);
    EXPECT_EQ(without.digits.size(), c.digits);
    EXPECT_EQ(without.specials.size(), c.specials);
    EXPECT_EQ(without.alphabet.size(), c.alphabet_without_specials);
    options.specials = true;
    EXPECT_EQ(build_character_sets(options).alphabet.size(), c.alphabet_with_specials);
  }
}

TEST(CharacterSets, KeepTheOrderOfTheirSources) {
  const CharacterSets sets = build_character_sets({.specials = true});
  // Lower case, upper case, digits, then the specials in SPECIALS order; a draw indexes this
  // order, so it fixes which character each draw gives, as the scripted draw tests rely on.
  EXPECT_EQ(SPECIALS, "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
  const std::u32string alphabet(sets.alphabet.begin(), sets.alphabet.end());
  EXPECT_EQ(alphabet,
            U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
            U"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
}

TEST(CharacterSets, AnchorsAreExactlyAsciiLettersAndDigits) {
  // Only ASCII letters and digits count as anchors; the loop covers ASCII and the next few hundred
  // code points, and the checks below add a zero-width space and a fullwidth digit.
  for (char32_t c = 0; c < 0x250; ++c) {
    const bool expected =
        (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    EXPECT_EQ(is_anchor_char(c), expected) << static_cast<std::uint32_t>(c);
  }
  EXPECT_FALSE(is_anchor_char(U'\u200B'));
  EXPECT_FALSE(is_anchor_char(U'\uFF10'));  // fullwidth digit zero
}

// ---- Entropy ----

struct EntropyCase {
  const char* name;
  PasswordOptions options;
  bool pin = false;
  double expected;
  // Cases whose value is an exact product of whole bits use 0; rounded published values use a
  // small tolerance.
  double tolerance = 0.0;  // 0: exact
};

class PasswordEntropyTest : public ::testing::TestWithParam<EntropyCase> {};

// Entropy sums log2 of the set size for each character draw; the shuffles and zero-width choices
// add nothing.
TEST_P(PasswordEntropyTest, CountsTheDrawsBeforeTheShuffle) {
  const EntropyCase& c = GetParam();
  auto source = platform::make_system_random_source();
  const auto result = generate_password(*source, c.options, c.pin);
  ASSERT_TRUE(result.has_value());
  if (c.tolerance == 0.0) {
    EXPECT_EQ(result->entropy_bits, c.expected);
  } else {
    EXPECT_NEAR(result->entropy_bits, c.expected, c.tolerance);
  }
}

// Default: 5 forced digits at log2 10 each (16.61), one forced special at log2 32 = 5, and 26 fill
// draws at log2 94 (170.42), 192.03 in all. A PIN of 4 gives 4 × 3.32 = 13.29; without lookalikes
// 8 digits remain, 3 bits each, so 6 give 18. One place with specials on goes to the forced
// special (5 bits). When digits fill every place, no special is forced.
INSTANTIATE_TEST_SUITE_P(
    Values, PasswordEntropyTest,
    ::testing::Values(EntropyCase{.name = "default",
                                  .options = default_options(),
                                  .expected = 192.03,
                                  .tolerance = 0.005},
                      EntropyCase{.name = "default_formula",
                                  .options = default_options(),
                                  .expected = 26 * std::log2(94.0) + (5 * std::log2(10.0) + 5.0)},
                      EntropyCase{.name = "pin4",
                                  .options = {.length = 4, .min_digits = 4},
                                  .pin = true,
                                  .expected = 13.29,
                                  .tolerance = 0.005},
                      EntropyCase{
                          .name = "pin6_no_lookalikes",
                          .options = {.length = 6, .min_digits = 6, .exclude_lookalikes = true},
                          .pin = true,
                          .expected = 18.0},
                      EntropyCase{.name = "one_special",
                                  .options = {.length = 1, .min_digits = 0, .specials = true},
                                  .expected = 5.0},
                      EntropyCase{.name = "one_digit",
                                  .options = {.length = 1, .min_digits = 1},
                                  .expected = std::log2(10.0)},
                      EntropyCase{.name = "all_digits",
                                  .options = {.length = 12, .min_digits = 12, .specials = true},
                                  .expected = 12 * std::log2(10.0)},
                      EntropyCase{.name = "all_digits_no_lookalikes",
                                  .options = {.length = 12,
                                              .min_digits = 12,
                                              .specials = true,
                                              .exclude_lookalikes = true},
                                  .expected = 36.0},
                      // Zero-width characters add nothing.
                      EntropyCase{.name = "hidden_adds_nothing",
                                  .options = {.length = 20, .hidden_count = 10},
                                  .expected = 20 * std::log2(62.0)}),
    testing::CaseName{});

// ---- Properties over many real draws ----

std::size_t count_digits(std::string_view text) {
  // Counts the ASCII digits.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// True when the byte is one of SPECIALS.
bool is_special(char c) {
  return SPECIALS.find(c) != std::string_view::npos;
}

// The visible characters, and after which visible index each zero-width character stands.
struct Decoded {
  std::string visible;
  std::vector<std::size_t> zero_width_after;
};

// Walks the text, taking any of the ZERO_WIDTH_CHARS sequences as one zero-width character and
// recording the index of the visible byte before it; any other byte counts as one visible
// character, which holds because every visible character here is ASCII. A zero-width character at
// the start is reported as a failure.
Decoded decode(std::string_view text) {
  Decoded out;
  for (std::size_t i = 0; i < text.size();) {
    bool zero_width = false;
    for (const ZeroWidthChar& z : ZERO_WIDTH_CHARS) {
      if (text.substr(i, z.utf8.size()) == z.utf8) {
        EXPECT_FALSE(out.visible.empty()) << "zero-width character before the first character";
        out.zero_width_after.push_back(out.visible.size() - 1);
        i += z.utf8.size();
        zero_width = true;
        break;
      }
    }
    if (!zero_width) {
      out.visible.push_back(text[i++]);
    }
  }
  return out;
}

TEST(PasswordProperties, DefaultPasswordHasItsDigitsAndASpecial) {
  auto source = platform::make_system_random_source();
  for (int round = 0; round < 200; ++round) {
    const auto result = generate_password(*source, default_options(), false);
    ASSERT_TRUE(result.has_value());
    const std::string_view text = result->text.view();
    // No zero-width characters are asked for and every character is ASCII, so the byte count
    // equals the length.
    ASSERT_EQ(text.size(), 32u);
    EXPECT_GE(count_digits(text), 5u);
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), is_special));
    EXPECT_EQ(result->kind, SecretKind::Password);
    EXPECT_EQ(result->unit.tag, SecretUnit::Tag::Characters);
    EXPECT_EQ(result->hidden_inserted, 0u);
  }
}

TEST(PasswordProperties, FiltersKeepTheirCharactersOut) {
  auto source = platform::make_system_random_source();
  // The largest length and hidden count, with both filters, over 50 rounds, so a filtered
  // character would be likely to show up.
  const PasswordOptions options{.length = 256,
                                .min_digits = 20,
                                .hidden_count = 256,
                                .specials = true,
                                .exclude_lookalikes = true,
                                .shell_filter = true};
  for (int round = 0; round < 50; ++round) {
    const auto result = generate_password(*source, options, false);
    ASSERT_TRUE(result.has_value());
    const std::string_view text = result->text.view();
    EXPECT_EQ(text.find_first_of(LOOKALIKE_CHARS), std::string_view::npos);
    EXPECT_EQ(text.find_first_of(SHELL_FILTER_CHARS), std::string_view::npos);
    // The shell filter also turns off the zero-width characters.
    EXPECT_EQ(result->hidden_inserted, 0u);
    EXPECT_EQ(text.size(), 256u);
  }
}

TEST(PasswordProperties, PinIsDigitsOnlyWhateverElseIsAsked) {
  auto source = platform::make_system_random_source();
  for (const bool lookalikes : {false, true}) {
    // A PIN ignores specials and hidden characters, but the lookalike filter still removes digits:
    // with it on, no "0" or "1" appears.
    const PasswordOptions options{.length = 64,
                                  .min_digits = 64,
                                  .hidden_count = 100,
                                  .specials = true,
                                  .exclude_lookalikes = lookalikes};
    const auto result = generate_password(*source, options, true);
    ASSERT_TRUE(result.has_value());
    const std::string_view text = result->text.view();
    EXPECT_EQ(count_digits(text), 64u);
    EXPECT_EQ(result->kind, SecretKind::Pin);
    EXPECT_EQ(result->hidden_inserted, 0u);
    if (lookalikes) {
      EXPECT_EQ(text.find_first_of("01"), std::string_view::npos);
    }
  }
}

TEST(PasswordProperties, ZeroWidthCharactersStayInsideTheAnchors) {
  auto source = platform::make_system_random_source();
  for (const std::uint64_t length : {1u, 2u, 3u, 4u, 5u, 8u, 32u, 256u}) {
    for (const bool specials : {false, true}) {
      for (int round = 0; round < 40; ++round) {
        // Every length asks for 256 zero-width characters, so the count inserted is limited only
        // by the places available.
        const PasswordOptions options{.length = length, .hidden_count = 256, .specials = specials};
        const auto result = generate_password(*source, options, false);
        ASSERT_TRUE(result.has_value());
        const std::string_view text = result->text.view();
        // Each zero-width character takes 3 UTF-8 bytes.
        EXPECT_EQ(text.size(), length + 3 * result->hidden_inserted);
        const Decoded decoded = decode(text);
        ASSERT_EQ(decoded.visible.size(), length);
        EXPECT_EQ(decoded.zero_width_after.size(), result->hidden_inserted);

        std::vector<std::size_t> anchors;
        for (std::size_t i = 0; i < length; ++i) {
          if (is_anchor_char(static_cast<char32_t>(decoded.visible[i]))) {
            anchors.push_back(i);
          }
        }
        // Places lie strictly between the first and last anchor: anchors at 1 and 3 leave only
        // place 2. Fewer than two anchors leave none.
        const std::size_t candidates =
            anchors.size() < 2 ? 0 : std::max<std::size_t>(anchors.back() - anchors.front(), 1) - 1;
        // As many as asked for, up to the number of places there are.
        EXPECT_EQ(result->hidden_inserted, std::min<std::size_t>(256, candidates));
        // p is the visible index just before the zero-width character, so p > first anchor keeps
        // it off the place right after that anchor, and p < last anchor keeps it before the last
        // one.
        for (std::size_t p : decoded.zero_width_after) {
          // Never right after the first anchor, never after the last one.
          EXPECT_GT(p, anchors.front());
          EXPECT_LT(p, anchors.back());
        }
        // decode records places in text order, so two characters at one place would be adjacent;
        // none may share a place.
        EXPECT_TRUE(
            std::adjacent_find(decoded.zero_width_after.begin(), decoded.zero_width_after.end()) ==
            decoded.zero_width_after.end());
        // Without specials every character is an anchor, at 0 and length − 1, leaving length − 2
        // places.
        if (!specials) {
          // Every character is an anchor: at most length − 2 places.
          EXPECT_LE(result->hidden_inserted, length < 2 ? 0 : length - 2);
        }
      }
    }
  }
}

}  // namespace
}  // namespace voran::generator
