// The window that opens the clipboard: made on first use, kept, and made again only while it
// could not be made.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clipboard/clear.h"
#include "clipboard/copy.h"
#include "unit/clipboard/clipboard_test.h"

namespace voran::clipboard {
namespace {

using OwnerWindow = ClipboardTest;

// Keeps only the owner-window and clipboard-opening entries of the fake's call log, in order, so
// the assertions ignore sequence numbers, data and block calls; starts_with lets entries that
// carry an argument, such as "open_clipboard(w1)", match.
std::vector<std::string> window_calls(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  for (const std::string& call : calls) {
    if (call.starts_with("create_owner_window") || call.starts_with("open_clipboard") ||
        call.starts_with("destroy_window")) {
      out.push_back(call);
    }
  }
  return out;
}

TEST_F(OwnerWindow, IsCreatedOnFirstUseAndReused) {
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "one"), CopyOutcome::Copied);
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "two"), CopyOutcome::Copied);
  // The clear passes the sequence that the last copy recorded in guard.pending, so the clipboard
  // is unchanged since then and the outcome is Cleared.
  EXPECT_EQ(clear_if_unchanged(clipboard, guard.owner_window, guard.pending->sequence),
            ClearOutcome::Cleared);
  // Three openings all use w1, but there is only one create_owner_window and no destroy_window, so
  // the guard keeps one window across every copy and clear.
  EXPECT_EQ(window_calls(clipboard.calls()),
            (std::vector<std::string>{"create_owner_window", "open_clipboard(w1)",
                                      "open_clipboard(w1)", "open_clipboard(w1)"}));
  EXPECT_EQ(clipboard.window_label(guard.owner_window), "w1");
}

TEST_F(OwnerWindow, IsCreatedAgainAfterAFailedCreation) {
  clipboard.fail("create_owner_window");
  EXPECT_EQ(copy_to_clipboard(clipboard, clock, guard, "one"), CopyOutcome::ClipboardUnavailable);
  // A failed creation leaves no window in the guard, so the next copy tries to create one again.
  EXPECT_EQ(guard.owner_window, nullptr);
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "two"), CopyOutcome::Copied);
  EXPECT_EQ(window_calls(clipboard.calls()),
            (std::vector<std::string>{"create_owner_window", "create_owner_window",
                                      "open_clipboard(w1)"}));
  // The label is w1 although creation was attempted twice, because the failed attempt made no
  // window.
  EXPECT_EQ(clipboard.window_label(guard.owner_window), "w1");
}

TEST_F(OwnerWindow, ClearCreatesItWhenNoCopyHasYet) {
  clipboard.write_as_other_program(platform::CF_UNICODETEXT_FORMAT, {});
  // No copy has run, so guard.owner_window starts empty; the clear still creates the window even
  // though its outcome is ChangedElsewhere.
  EXPECT_EQ(clear_if_unchanged(clipboard, guard.owner_window, 1), ClearOutcome::ChangedElsewhere);
  EXPECT_EQ(clipboard.window_label(guard.owner_window), "w1");
}

}  // namespace
}  // namespace voran::clipboard
