// UTF-16: characters beyond U+FFFF as surrogate pairs, unpaired surrogates refused when read and
// never written, and UTF-8 text turned into UTF-16 with its length known first.
#include "text/utf16.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "text/utf8_to_utf16.h"

namespace voran::text {
namespace {

// One code point and the UTF-16 units expected for it. Encode and decode are both checked against
// the same pair, so each row tests both directions.
struct UnitsCase {
  const char* name;
  char32_t code_point;
  std::u16string_view units;
};

// Lets googletest print the case by its name when a parameterised case fails, rather than dumping
// the struct.
void PrintTo(const UnitsCase& c, std::ostream* out) {
  *out << c.name;
}

class Utf16Units : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(Utf16Units, EncodeAndDecodeAgree) {
  const UnitsCase& c = GetParam();
  EXPECT_TRUE(encode_utf16(c.code_point).view() == c.units);
  EXPECT_EQ(decode_utf16(c.units, 0),
            (Utf16Char{.code_point = c.code_point, .length = c.units.size()}));
  // Wrapping the units in "a"…"b" and decoding at offset 1 shows that decode starts at the given
  // index. The reported length still equals the units' size, so the trailing "b" is not consumed.
  const std::u16string around = u"a" + std::u16string(c.units) + u"b";
  EXPECT_EQ(decode_utf16(around, 1),
            (Utf16Char{.code_point = c.code_point, .length = c.units.size()}));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, Utf16Units,
                         ::testing::Values(UnitsCase{"nul", U'\0', std::u16string_view(u"\0", 1)},
                                           UnitsCase{"before_the_surrogates", U'\uD7FF', u"\uD7FF"},
                                           UnitsCase{"after_the_surrogates", U'\uE000', u"\uE000"},
                                           UnitsCase{"last_single_unit", U'\uFFFF', u"\uFFFF"},
                                           UnitsCase{"first_pair", U'\U00010000', u"\xD800\xDC00"},
                                           UnitsCase{"key_emoji", U'\U0001F511', u"\xD83D\xDD11"},
                                           UnitsCase{"last_pair", U'\U0010FFFF', u"\xDBFF\xDFFF"}),
                         testing::CaseName{});

TEST(Utf16, AnUnpairedSurrogateIsRefused) {
  // The adjacent literals u"\xDBFF" u"a" join into one string: a high unit followed by an ordinary
  // one. The rows cover a lone high unit, a high unit before a plain unit, a lone low unit, low
  // before high, and two highs in a row.
  const std::u16string_view unpaired[] = {u"\xD800",
                                          u"\xDBFF"
                                          u"a",
                                          u"\xDC00", u"\xDFFF\xD800", u"\xD800\xD800"};
  for (const std::u16string_view units : unpaired) {
    // The first unit is streamed as a number so a failure names which input was accepted.
    EXPECT_EQ(decode_utf16(units, 0), std::nullopt) << static_cast<unsigned>(units[0]);
  }
  // Offset 2 is the size of "ab", so there is nothing to decode and the result is nullopt.
  EXPECT_EQ(decode_utf16(u"ab", 2), std::nullopt);
}

TEST(Utf16, WhatIsNoScalarValueIsWrittenAsTheReplacementCharacter) {
  // Surrogate values and anything above U+10FFFF are not scalar values. For these, encode gives
  // the single unit U+FFFD instead of writing a lone surrogate.
  for (const char32_t c : {U'\xD800', U'\xDFFF', U'\x110000'}) {
    EXPECT_TRUE(encode_utf16(c).view() == u"\uFFFD") << std::hex << static_cast<unsigned>(c);
  }
}

struct TextCase {
  const char* name;
  std::string_view utf8;
  std::u16string_view utf16;
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.name;
}

class FromUtf8 : public ::testing::TestWithParam<TextCase> {};

TEST_P(FromUtf8, CountsThenPutsEveryUnit) {
  const TextCase& c = GetParam();
  EXPECT_EQ(utf16_length(c.utf8), c.utf16.size());
  std::u16string units;
  EXPECT_TRUE(put_utf16_units(c.utf8, [&units](char16_t unit) { units.push_back(unit); }));
  EXPECT_TRUE(units == c.utf16);
}

INSTANTIATE_TEST_SUITE_P(Texts, FromUtf8,
                         ::testing::Values(TextCase{"empty", "", u""},
                                           TextCase{"ascii", "https://t.me/x", u"https://t.me/x"},
                                           TextCase{"every_length",
                                                    "a\xD0\xB6\xE2\x80\x8B\xF0\x9F\x94\x91",
                                                    u"a\u0436\u200B\xD83D\xDD11"}),
                         testing::CaseName{});

TEST(FromUtf8, AMalformedTextHasNoLengthAndStopsAtTheMalformedCharacter) {
  EXPECT_EQ(utf16_length("ab\xED\xA0\x80"), std::nullopt);
  EXPECT_EQ(utf16_length("\xC0\xAF"), std::nullopt);
  std::u16string units;
  EXPECT_FALSE(
      put_utf16_units("ab\xF0\x9F\x98", [&units](char16_t unit) { units.push_back(unit); }));
  EXPECT_TRUE(units == u"ab");
}

}  // namespace
}  // namespace voran::text
