// The clear as the user sees it: the status line stays while the program waits and retries, and
// the line that ends the wait is in the language in force at that moment.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/recording_repaints.h"
#include "ui/language_switch.h"
#include "unit/ui/app_test.h"

namespace voran::ui {
namespace {

using platform::Instant;

// A frame counts as trying the clipboard only if it called open_clipboard. Other recorded calls
// made during the frame do not count.
bool attempted(const std::vector<std::string>& calls) {
  for (const std::string& call : calls) {
    if (call.starts_with("open_clipboard")) {
      return true;
    }
  }
  return false;
}

class ClipboardTick : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    create();
    // The copy is made at 100 s, so every test here starts with the clear due at 130 s.
    clock.set({100, 0});
    copy();
    ASSERT_EQ(app.status, lines::COPIED.english);
    // The setup's own clipboard calls and repaint requests are dropped, so the tests see only what
    // their frames do.
    clipboard.clear_calls();
    repaints.clear();
  }

  // One frame at `at`; true when it tried the clipboard.
  bool frame_at(Instant at) {
    // Cleared before each frame, so calls() and requests() afterwards hold only this frame's
    // activity.
    clipboard.clear_calls();
    repaints.clear();
    tick_at(at);
    return attempted(clipboard.calls());
  }
};

TEST_F(ClipboardTick, NothingPendingLeavesTheLineAlone) {
  // With no clear pending, a frame must make no clipboard call, request no repaint and leave the
  // COPIED line as it is.
  app.clipboard_guard.pending.reset();
  EXPECT_FALSE(frame_at({130, 0}));
  EXPECT_EQ(clipboard.calls(), std::vector<std::string>{});
  EXPECT_TRUE(repaints.requests().empty());
  EXPECT_EQ(app.status, lines::COPIED.english);
}

TEST_F(ClipboardTick, TheLineStaysWhileWaitingAndRetryingThenTheBusyLine) {
  for (std::size_t i = 1; i <= 40; ++i) {
    // The first 40 opens fail, which is more than the number of tries the test makes, so the
    // clipboard stays busy for the whole test.
    clipboard.fail("open_clipboard", i);
  }
  // At 125 s the clear is 5 s away, so the frame only asks to be redrawn in 5 s and does not touch
  // the clipboard.
  EXPECT_FALSE(frame_at({125, 0}));
  EXPECT_EQ(repaints.requests(),
            std::vector<testing::RepaintRequest>{testing::repaint_after(5, 0)});
  EXPECT_EQ(app.status, lines::COPIED.english);

  // From 130 s each frame tries to open, fails, keeps COPIED without an error, and asks for the
  // next frame 0.2 s later.
  for (const Instant at : {Instant{130, 0}, Instant{131, 0}, Instant{132, 900'000'000}}) {
    EXPECT_TRUE(frame_at(at));
    EXPECT_EQ(repaints.requests(),
              std::vector<testing::RepaintRequest>{testing::repaint_after(0, 200'000'000)});
    EXPECT_EQ(app.status, lines::COPIED.english);
    EXPECT_FALSE(app.status_is_error);
  }
  EXPECT_FALSE(frame_at({133, 0}));  // before the retry at 133.1 s
  EXPECT_EQ(app.status, lines::COPIED.english);

  // At 133.1 s the last try fails and the program gives up. It shows GAVE_UP as an error, requests
  // no repaint and drops the pending clear, so the frame at 134 s tries nothing.
  EXPECT_TRUE(frame_at({133, 100'000'000}));
  EXPECT_EQ(app.status, lines::GAVE_UP.english);
  EXPECT_TRUE(app.status_is_error);
  EXPECT_TRUE(repaints.requests().empty());
  EXPECT_FALSE(app.clipboard_guard.pending.has_value());

  EXPECT_FALSE(frame_at({134, 0}));
  EXPECT_EQ(app.status, lines::GAVE_UP.english);
}

TEST_F(ClipboardTick, ALateFirstFrameWithABusyClipboardGivesUpAtOnce) {
  // A single failed open on the first frame at 140 s, 10 s after the due time, ends the wait at
  // once with GAVE_UP and schedules no retry.
  clipboard.fail("open_clipboard");
  EXPECT_TRUE(frame_at({140, 0}));
  EXPECT_EQ(app.status, lines::GAVE_UP.english);
  EXPECT_TRUE(app.status_is_error);
  EXPECT_FALSE(app.clipboard_guard.pending.has_value());
  EXPECT_TRUE(repaints.requests().empty());
}

TEST_F(ClipboardTick, BusyThenFreeWithinTheWindowClears) {
  clipboard.fail("open_clipboard");
  EXPECT_TRUE(frame_at({130, 0}));
  // One failed open at 130 s; the retry at 132 s opens the clipboard and empties it, and the line
  // becomes CLEARED.
  EXPECT_TRUE(frame_at({132, 0}));
  EXPECT_EQ(app.status, lines::CLEARED.english);
  EXPECT_FALSE(app.status_is_error);
  EXPECT_TRUE(clipboard.content().empty());
  EXPECT_TRUE(repaints.requests().empty());
}

// Two copies 20 s apart: the first copy's clear is forgotten; one clear comes 30 s after the
// second.
TEST_F(ClipboardTick, ALaterCopyReplacesTheSchedule) {
  std::vector<Instant> attempts;
  // Frames run every 0.5 s from 100.5 s to 169.5 s. The second copy at 120 s moves the due time to
  // 150 s, so the frame at 130 s tries nothing and only 150 s tries the clipboard.
  for (Instant at{100, 500'000'000}; at.seconds < 170; at = platform::add(at, {0, 500'000'000})) {
    if (at == Instant{120, 0}) {
      clock.set(at);
      copy();
    }
    if (frame_at(at)) {
      attempts.push_back(at);
    }
    if (at < Instant{150, 0}) {
      EXPECT_EQ(app.status, lines::COPIED.english);
    }
  }
  ASSERT_EQ(attempts.size(), 1u);
  EXPECT_EQ(attempts[0], (Instant{150, 0}));
  EXPECT_EQ(app.status, lines::CLEARED.english);
  EXPECT_TRUE(clipboard.content().empty());
}

TEST_F(ClipboardTick, TheLineIsInTheLanguageInForceWhenTheClearHappens) {
  // Switching to Russian before the due frame makes the CLEARED line Russian.
  switch_language(app, repaints);
  ASSERT_EQ(ui_language, UiLanguage::Russian);
  EXPECT_TRUE(frame_at({130, 0}));
  EXPECT_EQ(app.status, lines::CLEARED.russian);

  clock.set({140, 0});
  copy();
  ASSERT_EQ(app.status, lines::COPIED.russian);
  // Another program writes to the clipboard, so the clear at 170 s finds different content and
  // leaves it. The language was switched back to English before that frame, and that is the
  // language the line uses.
  clipboard.write_as_other_program(platform::CF_UNICODETEXT_FORMAT, {});
  switch_language(app, repaints);
  ASSERT_EQ(ui_language, UiLanguage::English);
  EXPECT_TRUE(frame_at({170, 0}));
  EXPECT_EQ(app.status, lines::CHANGED_ELSEWHERE.english);
}

}  // namespace
}  // namespace voran::ui
