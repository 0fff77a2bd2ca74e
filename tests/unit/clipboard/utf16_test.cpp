// The UTF-16 text a copy puts on the clipboard: its units, counted from the UTF-8 bytes, the sizes
// that follow from the count, and the text itself.
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "clipboard/copy.h"
#include "support/case_name.h"
#include "unit/clipboard/clipboard_test.h"

namespace voran::clipboard {
namespace {

// One text to copy: its UTF-8 bytes and the UTF-16 units it must become.
struct TextCase {
  const char* name;
  std::string_view utf8;
  std::u16string_view utf16;  // without the terminator
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.name;
}

class Utf16Test : public ClipboardTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(Utf16Test, BuffersHoldTheUnitsAndOneZero) {
  const TextCase& c = GetParam();
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, c.utf8), CopyOutcome::Copied);
  // Two bytes per unit plus a two-byte terminator; for "ascii", 11 units give 24 bytes.
  const std::size_t bytes = 2 * (c.utf16.size() + 1);
  // The allocations recorded during the copy; exactly one is expected, the UTF-16 copy, and it
  // must be sized from the unit count.
  const auto secret = testing::memory_events_of(testing::MemoryEvent::Kind::Allocate);
  ASSERT_EQ(secret.size(), 1u);
  EXPECT_EQ(secret[0].bytes, bytes) << "the UTF-16 copy";
  ASSERT_FALSE(clipboard.blocks().empty());
  // The first clipboard block holds the text, and it must have the same size as the copy.
  EXPECT_EQ(clipboard.blocks()[0].bytes, bytes) << "the text block";
  // Read back, the clipboard text is the expected units followed by exactly one zero unit.
  EXPECT_EQ(clipboard_text(), std::u16string(c.utf16).append(1, u'\0'));
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Utf16Test,
    ::testing::Values(
        TextCase{"ascii", "Tr0ub4dor&3", u"Tr0ub4dor&3"}, TextCase{"ascii_last", "\x7F", u"\u007F"},
        TextCase{"two_bytes", "\xC2\x80-\xC3\xA9-\xD0\xB6-\xDF\xBF",
                 u"\u0080-\u00E9-\u0436-\u07FF"},
        TextCase{"three_bytes", "\xE0\xA0\x80-\xE2\x82\xAC-\xEF\xBF\xBF", u"\u0800-\u20AC-\uFFFF"},
        TextCase{"zero_width",
                 "a\xE2\x80\x8B"
                 "b\xE2\x80\x8C"
                 "c\xE2\x80\x8D"
                 "d",
                 u"a\u200Bb\u200Cc\u200Dd"},
        // Surrogate pairs: U+10000, U+1F600, U+10FFFF.
        TextCase{"beyond_ffff", "\xF0\x90\x80\x80-\xF0\x9F\x98\x80-\xF4\x8F\xBF\xBF",
                 u"\xD800\xDC00-\xD83D\xDE00-\xDBFF\xDFFF"},
        TextCase{"mixed", "\xD0\xBA\xF0\x9F\x94\x91z\xE2\x80\x8B", u"\u043A\U0001F511z\u200B"}),
    testing::CaseName{});

// A malformed text is a programming error: the clipboard must never get a stray surrogate, an
// early 0 unit or fewer units than its block holds.
struct MalformedCase {
  // Bytes that copy_to_clipboard must refuse to convert.
  const char* name;
  std::string_view utf8;
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
  *out << c.name;
}

class MalformedUtf8Test : public ClipboardTest,
                          public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedUtf8Test, EndsTheProcess) {
  const MalformedCase& c = GetParam();
  // EXPECT_DEATH runs the copy in a child process and expects it to end with a message matching
  // "malformed UTF-8 text".
  EXPECT_DEATH((void)copy_to_clipboard(clipboard, clock, guard, c.utf8), "malformed UTF-8 text");
}

INSTANTIATE_TEST_SUITE_P(Texts, MalformedUtf8Test,
                         ::testing::Values(MalformedCase{"lone_continuation", "a\x80"},
                                           MalformedCase{"truncated_two_bytes", "a\xC3"},
                                           MalformedCase{"truncated_four_bytes", "\xF0\x9F\x98"},
                                           MalformedCase{"lead_without_continuation", "\xE2\x80z"},
                                           MalformedCase{"overlong_zero", "\xC0\x80"},
                                           MalformedCase{"overlong_four_bytes", "\xF0\x8F\xBF\xBF"},
                                           MalformedCase{"surrogate", "\xED\xA0\x80"},
                                           MalformedCase{"beyond_10ffff", "\xF4\x90\x80\x80"},
                                           MalformedCase{"five_byte_lead", "\xF8\x88\x80\x80\x80"}),
                         testing::CaseName{});

}  // namespace
}  // namespace voran::clipboard
