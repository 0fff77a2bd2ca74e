// The escaped form: each zero-width character becomes its visible six-character escape and
// nothing else changes; the clipboard gets the real characters.
#include "ui/escaped_form.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "generator/secret_kind.h"
#include "support/case_name.h"
#include "unit/ui/app_test.h"

namespace voran::ui {
namespace {

using Kind = testing::MemoryEvent::Kind;

struct EscapeCase {
  const char* name;
  std::string_view text;
  std::string_view expected;
};

void PrintTo(const EscapeCase& c, std::ostream* out) {
  *out << c.name;
}

class EscapedForm : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapedForm, WritesEachZeroWidthCharacterAsItsEscape) {
  const EscapeCase& c = GetParam();
  // Earlier events are cleared, so the only allocations counted are those made by escaped_form.
  testing::clear_memory_events();
  {
    const generator::SecretText escaped = escaped_form(c.text);
    EXPECT_EQ(escaped.view(), c.expected);
    // Capacity equal to size means the buffer has no slack, since it was allocated once at its
    // final size.
    EXPECT_EQ(escaped.capacity(), escaped.size());
    // One allocation, at its final size.
    const std::vector<testing::MemoryEvent> allocations = testing::memory_events_of(Kind::Allocate);
    ASSERT_EQ(allocations.size(), 1u);
    EXPECT_EQ(allocations[0].address, escaped.data());
    EXPECT_EQ(allocations[0].bytes, c.expected.size());
  }
  EXPECT_EQ(testing::live_secret_blocks(), 0u);
}

// The first argument of each case names it, the second is the input, and the third is the expected
// escaped form. A lone backslash followed by a zero-width character yields two backslashes, the
// original and the escape's own.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapedForm,
    ::testing::Values(
        EscapeCase{"ascii_unchanged", "aZ09!~", "aZ09!~"},
        EscapeCase{"each_zero_width_character", "a\u200Bb\u200Cc\u200Dd",
                   "a\\u200Bb\\u200Cc\\u200Dd"},
        EscapeCase{"adjacent_and_at_both_ends", "\u200D\u200Bx\u200C", "\\u200D\\u200Bx\\u200C"},
        EscapeCase{"only_a_zero_width_character", "\u200B", "\\u200B"},
        // A backslash, even one already followed by an escape's letters, is not doubled.
        EscapeCase{"backslash_not_doubled", "a\\b\\u200B\\", "a\\b\\u200B\\"},
        EscapeCase{"backslash_before_a_zero_width_character", "\\\u200C", "\\\\u200C"},
        // Near neighbours of the three stay as they are.
        EscapeCase{"other_format_characters_unchanged", "\u200A\u200E\u2060\uFEFF",
                   "\u200A\u200E\u2060\uFEFF"},
        EscapeCase{"two_and_four_byte_characters_unchanged", "\u0451\U0001F511\u200B",
                   "\u0451\U0001F511\\u200B"}),
    testing::CaseName{});

// A secret's text is always well-formed; anything else is a programming error, caught by the same
// strict decoder that every reader of UTF-8 uses.
struct MalformedCase {
  const char* name;
  std::string_view text;
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
  *out << c.name;
}

class EscapedFormOfMalformedText : public ::testing::TestWithParam<MalformedCase> {};

// Each malformed input ends the process with this message, rather than returning a result.
TEST_P(EscapedFormOfMalformedText, EndsTheProcess) {
  EXPECT_DEATH((void)escaped_form(GetParam().text), "malformed UTF-8 in a secret");
}

INSTANTIATE_TEST_SUITE_P(Texts, EscapedFormOfMalformedText,
                         ::testing::Values(MalformedCase{"stray_continuation",
                                                         "a\x80"
                                                         "b"},
                                           MalformedCase{"cut_short", "a\xE2\x80"},
                                           MalformedCase{"no_continuation", "\xE2\x28\xA1"},
                                           MalformedCase{"overlong", "\xC0\xAF"},
                                           MalformedCase{"surrogate", "\xED\xA0\x80"},
                                           MalformedCase{"above_10ffff", "\xF4\x90\x80\x80"}),
                         testing::CaseName{});

// Searches from one past each match, so overlapping matches are counted too.
std::size_t count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

// The UTF-16 of a password text: ASCII and three-byte zero-width characters only.
std::u16string utf16_of_password(std::string_view text) {
  std::u16string out;
  // Takes any byte of 0x80 or above as the lead of a three-byte sequence, as the password alphabet
  // allows.
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
    } else {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      const auto third = static_cast<unsigned char>(text[i + 2]);
      // Lead E2 with 80 8B gives (2 << 12) | (0 << 6) | 0x0B = 0x200B.
      out.push_back(
          static_cast<char16_t>((lead & 0x0Fu) << 12 | (second & 0x3Fu) << 6 | (third & 0x3Fu)));
      i += 3;
    }
  }
  return out;
}

TEST_F(AppTest, ThePasswordsEscapedFormShowsEveryHiddenCharacter) {
  // A 64-character password with 40 zero-width characters inserted, enough that all three kinds
  // show up.
  app.hidden_enabled = true;
  app.hidden_count_setting = 40;
  app.password_options.length = 64;
  // The mark lets the escaped value's allocation be found among events from create onward.
  const std::size_t mark = memory_mark();
  create();
  ASSERT_TRUE(app.current_result);
  const generator::GeneratedSecret& result = *app.current_result;
  const std::string_view escaped = app.escaped_value.view();
  ASSERT_EQ(result.hidden_inserted, 40u);
  // Each zero-width character is three bytes of UTF-8 and becomes a six-byte escape, adding 3
  // bytes each. With 40 inserted, that is 120 bytes more than the text.
  EXPECT_EQ(escaped.size(), result.text.size() + 3 * result.hidden_inserted);
  EXPECT_EQ(app.escaped_value.capacity(), escaped.size());
  const std::vector<testing::MemoryEvent> allocation =
      events_at(app.escaped_value.data(), Kind::Allocate, mark);
  ASSERT_FALSE(allocation.empty());
  EXPECT_EQ(allocation.back().bytes, escaped.size());
  // Upper-case escapes of all three characters, and no raw zero-width byte left.
  EXPECT_EQ(count(escaped, "\\u200B") + count(escaped, "\\u200C") + count(escaped, "\\u200D"),
            result.hidden_inserted);
  EXPECT_NE(count(escaped, "\\u200B"), 0u);
  EXPECT_NE(count(escaped, "\\u200C"), 0u);
  EXPECT_NE(count(escaped, "\\u200D"), 0u);
  // Each of the three zero-width characters begins with byte E2 in UTF-8. Finding none shows every
  // one was escaped.
  EXPECT_EQ(escaped.find('\xE2'), std::string_view::npos);
}

TEST_F(AppTest, ATokensEscapedFormIsItsText) {
  // Token kinds contain no zero-width characters, so their escaped form equals the text byte for
  // byte.
  for (const generator::SecretKind kind :
       {generator::SecretKind::Hex, generator::SecretKind::UrlSafe,
        generator::SecretKind::Fernet}) {
    app.selected_kind = kind;
    create();
    ASSERT_TRUE(app.current_result);
    EXPECT_TRUE(app.escaped_value.view() == app.current_result->text.view())
        << "kind " << static_cast<int>(kind);
    EXPECT_EQ(app.escaped_value.capacity(), app.escaped_value.size());
  }
}

TEST_F(AppTest, TheCopyHoldsTheRealZeroWidthCharacters) {
  app.hidden_enabled = true;
  create();
  ASSERT_TRUE(app.current_result);
  // With the hidden option on and the default count, six characters are inserted.
  ASSERT_EQ(app.current_result->hidden_inserted, 6u);
  copy();
  ASSERT_FALSE(app.status_is_error);
  std::u16string expected = utf16_of_password(app.current_result->text.view());
  // The clipboard text ends with a terminating NUL unit, so the expected text gets one too.
  expected.push_back(u'\0');
  const std::u16string copied = clipboard_text();
  EXPECT_EQ(copied.size(), expected.size());
  EXPECT_TRUE(copied == expected) << "the clipboard does not hold the current result's text";
  std::size_t zero_width = 0;
  // Counts the UTF-16 units from U+200B to U+200D. All six must reach the clipboard as real
  // characters, not escapes.
  for (const char16_t unit : copied) {
    zero_width += unit >= u'\u200B' && unit <= u'\u200D' ? 1 : 0;
  }
  EXPECT_EQ(zero_width, 6u);
}

}  // namespace
}  // namespace voran::ui
