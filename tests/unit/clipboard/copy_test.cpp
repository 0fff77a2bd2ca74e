// What a successful copy leaves: the flags and the text on the clipboard, and one clear pending.
#include "clipboard/copy.h"

#include <string>

#include <gtest/gtest.h>

#include "unit/clipboard/clipboard_test.h"

namespace voran::clipboard {
namespace {

using Copy = ClipboardTest;

// Empty text still becomes one zero UTF-16 unit, so the first block in a fresh fixture is 2 bytes.
// Started at 7 s 250 ns, both deadlines fall 30 s later, at 37 s 250 ns.
TEST_F(Copy, EmptyTextIsASingleZeroUnit) {
  clock.set({7, 250});
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, ""), CopyOutcome::Copied);
  ASSERT_FALSE(clipboard.blocks().empty());
  EXPECT_EQ(clipboard.blocks()[0].bytes, 2u);
  EXPECT_EQ(clipboard_text(), std::u16string(1, u'\0'));
  EXPECT_NE(clipboard.find(HISTORY_FLAG_FORMAT), nullptr);
  EXPECT_NE(clipboard.find(CLOUD_FLAG_FORMAT), nullptr);
  EXPECT_EQ(guard.pending,
            (PendingClear{
                .due_at = {37, 250}, .next_try_at = {37, 250}, .sequence = clipboard.sequence()}));
}

// The copy at 110 s replaces the first copy's clear with one due at 140 s, carrying the second
// copy's sequence number, which differs from the first's.
TEST_F(Copy, SecondCopyReplacesTheFirstClear) {
  clock.set({100, 0});
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "first"), CopyOutcome::Copied);
  const std::uint32_t first_sequence = guard.pending->sequence;
  clock.set({110, 0});
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "second"), CopyOutcome::Copied);
  EXPECT_NE(clipboard.sequence(), first_sequence);
  EXPECT_EQ(guard.pending,
            (PendingClear{
                .due_at = {140, 0}, .next_try_at = {140, 0}, .sequence = clipboard.sequence()}));
  EXPECT_EQ(clipboard_text(), std::u16string(u"second").append(1, u'\0'));
}

}  // namespace
}  // namespace voran::clipboard
