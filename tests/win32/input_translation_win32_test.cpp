// Typed text from WM_CHAR: one unit per message, so a character beyond U+FFFF comes as two
// messages that the translation joins; a half that cannot be joined is dropped.
#include <windows.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "framework/win32/input_translation.h"
#include "support/case_name.h"

namespace voran::framework::win32 {
namespace {

// One typed sequence: the UTF-16 units fed in order and the UTF-32 characters the translation must
// produce from them.
struct TypedCase {
  const char* name;
  std::u16string units;  // one WM_CHAR each
  std::u32string typed;
};

// Lets GoogleTest print a case by its name rather than by the bytes of its strings.
void PrintTo(const TypedCase& c, std::ostream* out) {
  *out << c.name;
}

class TypedText : public ::testing::TestWithParam<TypedCase> {};

// The same tracker sees every unit, so a high half kept from one WM_CHAR can be joined with the
// low half of the next.
TEST_P(TypedText, BecomesTheCharactersOfTheUnits) {
  const TypedCase& c = GetParam();
  InputTracker tracker;
  std::vector<toolkit::InputEvent> events;
  for (const char16_t unit : c.units) {
    translate_input(nullptr, WM_CHAR, unit, 0, tracker, events);
  }
  std::u32string typed;
  for (const toolkit::InputEvent& event : events) {
    // Any event other than text fails the case, so the control characters in the last case must
    // yield no event at all.
    ASSERT_TRUE(std::holds_alternative<toolkit::TextEvent>(event));
    typed.push_back(std::get<toolkit::TextEvent>(event).character);
  }
  EXPECT_EQ(typed, c.typed);
}

// In "pair", 0xD83D and 0xDD11 join as 0x10000 + (0x3D << 10) + 0x111 = U+1F511; in
// "high_half_replaced_by_another", a second high half replaces the first one held.
INSTANTIATE_TEST_SUITE_P(Units, TypedText,
                         ::testing::Values(TypedCase{"plain", u"a\u0436\u200B", U"a\u0436\u200B"},
                                           TypedCase{"pair", u"\xD83D\xDD11", U"\U0001F511"},
                                           TypedCase{"pairs_in_a_row", u"\xD800\xDC00\xDBFF\xDFFF",
                                                     U"\U00010000\U0010FFFF"},
                                           TypedCase{"low_half_alone",
                                                     u"a\xDC00"
                                                     u"b",
                                                     U"ab"},
                                           TypedCase{"high_half_then_a_character",
                                                     u"\xD83D"
                                                     u"b",
                                                     U"b"},
                                           TypedCase{"high_half_replaced_by_another",
                                                     u"\xD800\xD83D\xDD11", U"\U0001F511"},
                                           TypedCase{"control_characters_are_keys",
                                                     u"\r\t\x08\x7F"
                                                     u"c",
                                                     U"c"}),
                         testing::CaseName{});

// A held high half does not survive WM_KILLFOCUS: the low half that follows stands alone and
// yields nothing.
TEST(TypedText, LosingTheKeyboardForgetsAHighHalf) {
  InputTracker tracker;
  std::vector<toolkit::InputEvent> events;
  translate_input(nullptr, WM_CHAR, 0xD83D, 0, tracker, events);
  translate_input(nullptr, WM_KILLFOCUS, 0, 0, tracker, events);
  // Only what the low half produces is checked; whatever the focus loss added is cleared first.
  events.clear();
  translate_input(nullptr, WM_CHAR, 0xDD11, 0, tracker, events);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace voran::framework::win32
