// The strict UTF-8 decoder: every shortest form is read at its boundaries, and every kind of
// malformed input is refused; the encoder writes the shortest form back.
#include "text/utf8.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace voran::text {
namespace {

// Bytes are the shortest UTF-8 form of code_point. The rows sit at the first and last code point
// of each byte length and on either side of the surrogate range.
struct CharCase {
  const char* name;
  std::string_view bytes;
  char32_t code_point;
};

void PrintTo(const CharCase& c, std::ostream* out) {
  *out << c.name;
}

class WellFormed : public ::testing::TestWithParam<CharCase> {};

TEST_P(WellFormed, DecodesToItsCodePointAndEncodesBackToTheSameBytes) {
  const CharCase& c = GetParam();
  EXPECT_EQ(decode_utf8(c.bytes, 0),
            (Utf8Char{.code_point = c.code_point, .length = c.bytes.size()}));
  // Encoding must give back exactly the same bytes. The longer forms of values such as nul and
  // U+0800 appear as malformed rows below, so this pins encode to the shortest form.
  EXPECT_EQ(encode_utf8(c.code_point).view(), c.bytes);
  // The same character after others, and with more text behind it.
  const std::string around = "ab" + std::string(c.bytes) + "z";
  EXPECT_EQ(decode_utf8(around, 2),
            (Utf8Char{.code_point = c.code_point, .length = c.bytes.size()}));
  // The whole "ab" + character + "z" text must pass, so the check does not stop early or misjudge
  // where the character ends.
  EXPECT_TRUE(is_well_formed_utf8(around));
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, WellFormed,
    ::testing::Values(CharCase{"nul", std::string_view("\0", 1), U'\0'},
                      CharCase{"last_one_byte", "\x7F", U'\x7F'},
                      CharCase{"first_two_byte", "\xC2\x80", U'\u0080'},
                      CharCase{"last_two_byte", "\xDF\xBF", U'\u07FF'},
                      CharCase{"first_three_byte", "\xE0\xA0\x80", U'\u0800'},
                      CharCase{"before_the_surrogates", "\xED\x9F\xBF", U'\uD7FF'},
                      CharCase{"after_the_surrogates", "\xEE\x80\x80", U'\uE000'},
                      CharCase{"zero_width_space", "\xE2\x80\x8B", U'\u200B'},
                      CharCase{"last_three_byte", "\xEF\xBF\xBF", U'\uFFFF'},
                      CharCase{"first_four_byte", "\xF0\x90\x80\x80", U'\U00010000'},
                      CharCase{"key_emoji", "\xF0\x9F\x94\x91", U'\U0001F511'},
                      CharCase{"last_code_point", "\xF4\x8F\xBF\xBF", U'\U0010FFFF'}),
    testing::CaseName{});

// Bytes that must not decode at their start. Each row is named for the rule it breaks, and every
// group has cases at its edges: the smallest and largest stray continuation, and the first and
// last surrogate.
struct MalformedCase {
  const char* name;
  std::string_view bytes;
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
  *out << c.name;
}

class Malformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(Malformed, IsRefusedWhereverItStands) {
  const MalformedCase& c = GetParam();
  EXPECT_EQ(decode_utf8(c.bytes, 0), std::nullopt);
  EXPECT_FALSE(is_well_formed_utf8(c.bytes));
  // Prefixing "ok" shows that the refusal does not depend on the bad bytes standing at offset 0.
  // It also shows that a text with a good start still fails the whole-text check.
  const std::string after_text = "ok" + std::string(c.bytes);
  EXPECT_FALSE(is_well_formed_utf8(after_text));
  EXPECT_EQ(decode_utf8(after_text, 2), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Malformed,
    ::testing::Values(MalformedCase{"stray_first_continuation", "\x80"},
                      MalformedCase{"stray_last_continuation", "\xBF"},
                      MalformedCase{"overlong_nul", "\xC0\x80"},
                      MalformedCase{"overlong_slash", "\xC0\xAF"},
                      MalformedCase{"overlong_two_byte", "\xC1\xBF"},
                      MalformedCase{"overlong_three_byte", "\xE0\x9F\xBF"},
                      MalformedCase{"overlong_three_byte_space", "\xE0\x80\xA0"},
                      MalformedCase{"overlong_four_byte", "\xF0\x8F\xBF\xBF"},
                      MalformedCase{"first_surrogate", "\xED\xA0\x80"},
                      MalformedCase{"last_high_surrogate", "\xED\xAF\xBF"},
                      MalformedCase{"last_surrogate", "\xED\xBF\xBF"},
                      MalformedCase{"above_10ffff", "\xF4\x90\x80\x80"},
                      MalformedCase{"lead_f5", "\xF5\x80\x80\x80"},
                      MalformedCase{"five_byte_lead", "\xF8\x88\x80\x80\x80"},
                      MalformedCase{"lead_ff", "\xFF"}, MalformedCase{"two_byte_cut_short", "\xC3"},
                      MalformedCase{"three_byte_cut_short", "\xE2\x82"},
                      MalformedCase{"four_byte_cut_short", "\xF0\x9F\x98"},
                      MalformedCase{"no_continuation_in_second_place", "\xE2\x28\xA1"},
                      MalformedCase{"no_continuation_in_last_place", "\xF0\x9F\x98\x41"}),
    testing::CaseName{});

TEST(Utf8, DecodingPastTheEndGivesNothing) {
  EXPECT_EQ(decode_utf8("", 0), std::nullopt);
  // An offset equal to the size is past the last character, so nothing decodes. The empty string
  // at 0 is the same case.
  EXPECT_EQ(decode_utf8("ab", 2), std::nullopt);
}

TEST(Utf8, VisitsEveryCharacterAtItsOffsetAndStopsAtTheFirstMalformedOne) {
  std::u32string seen;
  std::string offsets;
  // Records each code point together with the byte offset where it starts. Byte lengths of 1, 2, 3
  // and 4 put the four characters at offsets 0, 1, 3 and 6.
  const auto visit = [&](Utf8Char c, std::size_t at) {
    seen.push_back(c.code_point);
    offsets += std::to_string(at) + ",";
  };
  EXPECT_TRUE(for_each_utf8_char("a\xD0\xB6\xE2\x80\x8B\xF0\x9F\x94\x91", visit));
  EXPECT_EQ(seen, U"a\u0436\u200B\U0001F511");
  EXPECT_EQ(offsets, "0,1,3,6,");

  seen.clear();
  // After "ab" comes an overlong pair. visit sees a and b, then the walk returns false and never
  // reaches "z".
  EXPECT_FALSE(for_each_utf8_char("ab\xC0\x80z", visit));
  EXPECT_EQ(seen, U"ab");
  // A text with no characters counts as well formed.
  EXPECT_TRUE(is_well_formed_utf8(""));
}

TEST(Utf8, WhatIsNoScalarValueIsWrittenAsTheReplacementCharacter) {
  for (const char32_t c :
       {U'\xD800', U'\xDBFF', U'\xDC00', U'\xDFFF', U'\x110000', U'\xFFFFFFFF'}) {
    EXPECT_EQ(encode_utf8(c).view(), "\xEF\xBF\xBD") << std::hex << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace voran::text
