// Clearing the clipboard: only our own copy, and a busy clipboard is left for another try.
#include "clipboard/clear.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clipboard/copy.h"
#include "support/case_name.h"
#include "unit/clipboard/clipboard_test.h"

namespace voran::clipboard {
namespace {

using Calls = std::vector<std::string>;

// Which content the clipboard must hold once the clear returns: the same formats and bytes as just
// before the call, or nothing at all.
enum class Left : std::uint8_t { Kept, Emptied };

// One clear scenario: `failing_call` is handed to the fake's `fail`, `other_program_writes`
// replaces our copy before the clear, and `calls` is the exact log `clear_if_unchanged` must
// produce, counted from the point where SetUp emptied the log.
struct ClearCase {
  const char* name;
  const char* failing_call = nullptr;  // nullptr: none fails
  bool other_program_writes = false;
  ClearOutcome outcome;
  Calls calls;
  Left left;
};

// Lets gtest name a failing case by its `name` instead of dumping the struct's bytes.
void PrintTo(const ClearCase& c, std::ostream* out) {
  *out << c.name;
}

class ClearTest : public ClipboardTest, public ::testing::WithParamInterface<ClearCase> {
 protected:
  // One successful copy first puts "ours" on the clipboard and a pending clear in the guard; the
  // copy's own calls are then dropped, so each case's expected log holds only the clear's calls.
  void SetUp() override {
    ClipboardTest::SetUp();
    ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "ours"), CopyOutcome::Copied);
    clipboard.clear_calls();
  }
};

TEST_P(ClearTest, OutcomeCallsAndContent) {
  const ClearCase& c = GetParam();
  // Another writer puts a four-byte buffer under the text format, replacing our copy, so the
  // sequence number the clear reads no longer matches `pending.sequence`.
  if (c.other_program_writes) {
    clipboard.write_as_other_program(platform::CF_UNICODETEXT_FORMAT, {std::byte{'x'}, {}, {}, {}});
  }
  if (c.failing_call != nullptr) {
    clipboard.fail(c.failing_call);
  }
  // Taken after the case's own setup, so Kept is checked against what was there right before the
  // clear, including another program's write.
  const std::vector<testing::FakeFormat> before = clipboard.content();
  // Copied by value: the clear gets only the sequence number, and the last check proves the
  // guard's pending record was not touched in any outcome.
  const PendingClear pending = *guard.pending;
  // A slot without a window, so that every step can be made to fail; w1 is the copy's.
  platform::WindowHandle slot = nullptr;

  EXPECT_EQ(clear_if_unchanged(clipboard, slot, pending.sequence), c.outcome);
  EXPECT_EQ(clipboard.calls(), c.calls);
  // Every path, the failing ones included, must end with the clipboard closed; in cannot_empty the
  // close still follows the failed empty.
  EXPECT_FALSE(clipboard.is_open());
  if (c.left == Left::Emptied) {
    EXPECT_TRUE(clipboard.content().empty());
  } else {
    // Kept is checked format by format and byte by byte, so a partial empty or a rewrite is
    // caught, not only a change in count.
    ASSERT_EQ(clipboard.content().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(clipboard.content()[i].format, before[i].format);
      EXPECT_TRUE(clipboard.content()[i].bytes == before[i].bytes) << "format " << i;
    }
  }
  EXPECT_EQ(guard.pending, pending);
}

// Traces: with no window nothing else is called, and with a failed open nothing is closed. A
// changed sequence number closes without emptying. A failed empty still closes, reports Busy and
// leaves the content.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ClearTest,
    ::testing::Values(
        ClearCase{.name = "ours_is_cleared",
                  .outcome = ClearOutcome::Cleared,
                  .calls = {"create_owner_window", "open_clipboard(w2)",
                            "clipboard_sequence_number", "empty_clipboard", "close_clipboard"},
                  .left = Left::Emptied},
        ClearCase{.name = "another_copy_is_left_alone",
                  .other_program_writes = true,
                  .outcome = ClearOutcome::ChangedElsewhere,
                  .calls = {"create_owner_window", "open_clipboard(w2)",
                            "clipboard_sequence_number", "close_clipboard"},
                  .left = Left::Kept},
        ClearCase{.name = "no_window",
                  .failing_call = "create_owner_window",
                  .outcome = ClearOutcome::Busy,
                  .calls = {"create_owner_window"},
                  .left = Left::Kept},
        ClearCase{.name = "cannot_open",
                  .failing_call = "open_clipboard",
                  .outcome = ClearOutcome::Busy,
                  .calls = {"create_owner_window", "open_clipboard(w2)"},
                  .left = Left::Kept},
        ClearCase{.name = "cannot_empty",
                  .failing_call = "empty_clipboard",
                  .outcome = ClearOutcome::Busy,
                  .calls = {"create_owner_window", "open_clipboard(w2)",
                            "clipboard_sequence_number", "empty_clipboard", "close_clipboard"},
                  .left = Left::Kept}),
    testing::CaseName{});

}  // namespace
}  // namespace voran::clipboard

namespace voran::clipboard {
namespace {

// Wine counts the text formats it derives at CloseClipboard as changes; our copy must still be
// recognised as ours, and a copy taken over right after ours must still not be cleared.
TEST_F(ClipboardTest, NumberMovedAtCloseWhileStillOursIsTheOneCompared) {
  // The fake advances the sequence number by 2 during close; as SUCCESS in the calls test shows,
  // the copy reads the number again after closing, so the recorded number is the moved one.
  clipboard.changes_counted_at_close = 2;
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "ours"), CopyOutcome::Copied);
  ASSERT_TRUE(guard.pending.has_value());
  // The pending number equals the current one, so the clear that follows recognises the copy and
  // empties it.
  EXPECT_EQ(guard.pending->sequence, clipboard.sequence());
  EXPECT_EQ(clear_if_unchanged(clipboard, guard.owner_window, guard.pending->sequence),
            ClearOutcome::Cleared);
  EXPECT_TRUE(clipboard.unicode_text().empty());
}

// Here the number moves at close because another writer took the clipboard over, so the copy must
// keep the number it read before closing, not the moved one.
TEST_F(ClipboardTest, NumberMovedAtCloseByAnotherWriterIsNotAdopted) {
  clipboard.taken_over_at_close = true;
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "ours"), CopyOutcome::Copied);
  ASSERT_TRUE(guard.pending.has_value());
  EXPECT_NE(guard.pending->sequence, clipboard.sequence());
  EXPECT_EQ(clear_if_unchanged(clipboard, guard.owner_window, guard.pending->sequence),
            ClearOutcome::ChangedElsewhere);
  // The clear reported ChangedElsewhere and left the other writer's text in place.
  EXPECT_FALSE(clipboard.unicode_text().empty());
}

}  // namespace
}  // namespace voran::clipboard
