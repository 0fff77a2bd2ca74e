// The end of the run: every secret released and wiped, then the one exit clear of a pending copy,
// then the owner window, then the status line.
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generator/shared_secret.h"
#include "support/case_name.h"
#include "unit/ui/app_test.h"

namespace voran::ui {
namespace {

using Calls = std::vector<std::string>;
using Kind = testing::MemoryEvent::Kind;

// Three results are made so that two history entries remain after the newest one is dropped. The
// copy then leaves a clear pending, so destroy has both secrets and a clipboard clear to handle.
TEST_F(AppTest, DestroyReleasesEverySecretBeforeTheExitClearAndFreesTheStatusLast) {
  create();
  create();
  create();
  // The newest entry removed from the history: the current result is its text's only holder.
  generator::release_generated_secret(app.session_history.front());
  // Only the entries still in the history are released by destroy. The dropped entry has already
  // been released above.
  app.session_history.pop_front();
  copy();
  ASSERT_TRUE(app.clipboard_guard.pending.has_value());
  // Destroy must release in this order: the current result's text, its escaped form, then the
  // history entries from front to back.
  const std::vector<const void*> expected_order{
      app.current_result->text.data(), app.escaped_value.data(),
      app.session_history[0]->text.data(), app.session_history[1]->text.data()};

  // A snapshot taken just before each observed platform call made during destroy.
  struct Moment {
    std::string call;
    std::size_t memory_events;
    bool status_present;
  };
  std::vector<Moment> moments;
  // Records the call's name, how many memory events exist at that point, and whether the status
  // line is still allocated. The last two are compared with the final state below.
  observed.before_call = [&](std::string_view call) {
    moments.push_back({std::string(call), testing::memory_events().size(), !app.status.empty()});
  };
  // Calls made while setting up are dropped, so only destroy's calls are compared.
  clipboard.clear_calls();
  // Memory events before this mark belong to setup and are skipped when collecting releases.
  const std::size_t mark = memory_mark();
  // Destroying the app is watched through the before_call hook, so the order of its releases can
  // be checked against its platform calls.
  destroy_app(app);
  // The hook captures locals of this test, so it is removed before they go out of scope.
  observed.before_call = nullptr;

  std::vector<const void*> released;
  // Only Release events are collected, in the order they happened. Each must find its block
  // already zeroed; the message gives its position in the release order.
  for (std::size_t i = mark; i < testing::memory_events().size(); ++i) {
    const testing::MemoryEvent& event = testing::memory_events()[i];
    if (event.kind == Kind::Release) {
      EXPECT_TRUE(event.all_zero) << "release " << released.size();
      released.push_back(event.address);
    }
  }
  EXPECT_EQ(released, expected_order);
  // Nothing is left allocated, so no secret escaped the ordered releases above.
  EXPECT_EQ(testing::live_secret_blocks(), 0u);

  EXPECT_EQ(clipboard.calls(), (Calls{"open_clipboard(w1)", "clipboard_sequence_number",
                                      "empty_clipboard", "close_clipboard", "destroy_window(w1)"}));
  // Without at least one observed call, the loop below would check nothing.
  ASSERT_FALSE(moments.empty());
  // If every snapshot has the same event count as the end, then all releases happened before the
  // first platform call. If the status was present at every snapshot, it was freed after the last
  // one.
  for (const Moment& moment : moments) {
    EXPECT_EQ(moment.memory_events, testing::memory_events().size())
        << "a secret was released after " << moment.call;
    EXPECT_TRUE(moment.status_present) << "the status line was freed before " << moment.call;
  }
  EXPECT_TRUE(app.status.empty());
  // A capacity equal to a fresh string's shows the status storage was given back, not just
  // emptied.
  EXPECT_EQ(app.status.capacity(), std::string().capacity());
  EXPECT_FALSE(app.clipboard_guard.pending.has_value());
  EXPECT_EQ(app.clipboard_guard.owner_window, nullptr);
  EXPECT_TRUE(app.session_history.empty());
}

// The three clipboard states the exit clear can meet.
enum class Clipboard : std::uint8_t { Ours, ChangedElsewhere, Busy };

// Puts the clipboard in `state` for the exit clear.
void arrange(testing::FakeClipboard& clipboard, Clipboard state) {
  // Runs after the copy and any retry setup, so the chosen state applies only to the exit attempt.
  switch (state) {
    case Clipboard::Ours:
      // Nothing is changed; the clipboard still holds the app's own copy.
      break;
    case Clipboard::ChangedElsewhere:
      // Another program writes an empty entry of the text format. The expected calls then show the
      // exit clear reading the sequence number and closing without emptying.
      clipboard.write_as_other_program(platform::CF_UNICODETEXT_FORMAT, {});
      break;
    case Clipboard::Busy:
      // Opening the clipboard fails, so the exit attempt stops after its first call.
      clipboard.fail("open_clipboard");
      break;
  }
}

struct ExitClearCase {
  const char* name;
  Clipboard clipboard;
  // A busy frame at the due time first, so the clear waits for its next retry.
  bool retrying = false;
  // The exact platform calls expected from destroy alone.
  Calls calls;
};

// Gives each parameter a readable name in test output.
void PrintTo(const ExitClearCase& c, std::ostream* out) {
  *out << c.name;
}

class ExitClear : public AppTest, public ::testing::WithParamInterface<ExitClearCase> {};

// A pending clear gets exactly one attempt at exit, before its due time or while retrying, and
// its outcome changes nothing.
TEST_P(ExitClear, IsOneAttemptWhateverItsOutcome) {
  // The copy is made at 100 s. Before the exit the clock is set either before the due time or
  // between a failed try and its retry.
  const ExitClearCase& c = GetParam();
  create();
  clock.set({100, 0});
  copy();
  if (c.retrying) {
    // With opening failing, the tick at 130 s finds the clipboard busy and schedules the next try
    // 200 ms later, at 130.2 s.
    clipboard.fail("open_clipboard");
    tick_at({130, 0});
    ASSERT_EQ(app.clipboard_guard.pending->next_try_at, (platform::Instant{130, 200'000'000}));
    // 130.1 s lies before that retry, so the exit finds the clear still waiting.
    clock.set({130, 100'000'000});
  } else {
    // 101 s is before the due time, which the cleared_before_exit case puts no later than 130 s.
    clock.set({101, 0});
  }
  arrange(clipboard, c.clipboard);
  clipboard.clear_calls();
  repaints.clear();

  destroy_app(app);
  EXPECT_EQ(clipboard.calls(), c.calls);
  // Only the app's own copy is emptied. Another program's entry, or a busy clipboard, is left as
  // it was.
  EXPECT_EQ(clipboard.content().empty(), c.clipboard == Clipboard::Ours);
  if (c.clipboard == Clipboard::ChangedElsewhere) {
    // The other program's single entry survives the exit.
    EXPECT_EQ(clipboard.content().size(), 1u);
  }
  EXPECT_TRUE(app.status.empty());
  // Destroy asks for no repaint, whatever the outcome.
  EXPECT_TRUE(repaints.requests().empty());
  EXPECT_FALSE(app.clipboard_guard.pending.has_value());
  EXPECT_EQ(app.clipboard_guard.owner_window, nullptr);
}

// The full clear: open, confirm the sequence number, empty, close, then destroy the owner window.
const Calls CLEARED{"open_clipboard(w1)", "clipboard_sequence_number", "empty_clipboard",
                    "close_clipboard", "destroy_window(w1)"};

// In both busy cases only one open is attempted before the window is destroyed, so the exit never
// retries.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ExitClear,
    ::testing::Values(
        ExitClearCase{.name = "ours_before_due", .clipboard = Clipboard::Ours, .calls = CLEARED},
        ExitClearCase{.name = "ours_while_retrying",
                      .clipboard = Clipboard::Ours,
                      .retrying = true,
                      .calls = CLEARED},
        ExitClearCase{.name = "changed_elsewhere",
                      .clipboard = Clipboard::ChangedElsewhere,
                      .calls = {"open_clipboard(w1)", "clipboard_sequence_number",
                                "close_clipboard", "destroy_window(w1)"}},
        ExitClearCase{.name = "busy",
                      .clipboard = Clipboard::Busy,
                      .calls = {"open_clipboard(w1)", "destroy_window(w1)"}},
        ExitClearCase{.name = "busy_while_retrying",
                      .clipboard = Clipboard::Busy,
                      .retrying = true,
                      .calls = {"open_clipboard(w1)", "destroy_window(w1)"}}),
    testing::CaseName{});

// The busy retries gave up before the exit: the copy may still be on the clipboard, so the exit
// clear makes its one attempt with the copy's number. It clears only our own copy.
struct AfterGiveUpCase {
  const char* name;
  Clipboard clipboard;
  Calls calls;
};

void PrintTo(const AfterGiveUpCase& c, std::ostream* out) {
  *out << c.name;
}

class ExitClearAfterGiveUp : public AppTest,
                             public ::testing::WithParamInterface<AfterGiveUpCase> {};

// With opening failing from 130 s, the tick at 140 s finds the retries given up. The status shows
// the give-up line and no clear is pending, yet the copy itself may remain on the clipboard.
TEST_P(ExitClearAfterGiveUp, TriesOnceMoreWithTheCopysNumber) {
  const AfterGiveUpCase& c = GetParam();
  create();
  clock.set({100, 0});
  copy();
  clipboard.fail("open_clipboard");
  tick_at({140, 0});
  ASSERT_EQ(app.status, lines::GAVE_UP.english);
  ASSERT_FALSE(app.clipboard_guard.pending.has_value());
  // The copy's text is kept so the busy case can show it is left untouched.
  const std::u16string ours = clipboard_text();
  arrange(clipboard, c.clipboard);
  clipboard.clear_calls();
  repaints.clear();

  destroy_app(app);
  EXPECT_EQ(clipboard.calls(), c.calls);
  // Ours is emptied and another program's entry is kept. While the clipboard stays busy, the app's
  // copy remains exactly as copied.
  switch (c.clipboard) {
    case Clipboard::Ours:
      EXPECT_TRUE(clipboard.content().empty());
      break;
    case Clipboard::ChangedElsewhere:
      EXPECT_EQ(clipboard.content().size(), 1u);
      break;
    case Clipboard::Busy:
      EXPECT_EQ(clipboard_text(), ours);
      break;
  }
  EXPECT_TRUE(repaints.requests().empty());
  EXPECT_EQ(app.clipboard_guard.owner_window, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    AtExit, ExitClearAfterGiveUp,
    ::testing::Values(
        AfterGiveUpCase{.name = "free_and_ours", .clipboard = Clipboard::Ours, .calls = CLEARED},
        AfterGiveUpCase{.name = "someone_elses",
                        .clipboard = Clipboard::ChangedElsewhere,
                        .calls = {"open_clipboard(w1)", "clipboard_sequence_number",
                                  "close_clipboard", "destroy_window(w1)"}},
        AfterGiveUpCase{.name = "still_busy",
                        .clipboard = Clipboard::Busy,
                        .calls = {"open_clipboard(w1)", "destroy_window(w1)"}}),
    testing::CaseName{});

struct NothingPendingCase {
  const char* name;
  // Brings the fixture to a state with no pending clear. Its asserts end only this setup lambda,
  // and the test's own assert then still checks that nothing is pending.
  std::function<void(AppTest&)> run;
  // The calls at the exit; none when no window was ever made.
  Calls calls{};
};

void PrintTo(const NothingPendingCase& c, std::ostream* out) {
  *out << c.name;
}

class ExitWithoutAPendingClear : public AppTest,
                                 public ::testing::WithParamInterface<NothingPendingCase> {};

// No clear is pending: the only call left is destroying the window, when one was ever made.
TEST_P(ExitWithoutAPendingClear, DestroysOnlyAWindowThatExists) {
  const NothingPendingCase& c = GetParam();
  // Each case ends with no clear pending. Destroy then makes at most the one window call.
  c.run(*this);
  // Each case's setup must end with no clear pending.
  ASSERT_FALSE(app.clipboard_guard.pending.has_value());
  clipboard.clear_calls();
  destroy_app(app);
  EXPECT_EQ(clipboard.calls(), c.calls);
  EXPECT_EQ(app.clipboard_guard.owner_window, nullptr);
}

// A failed window creation and a refused copy make no window, so destroy makes no calls. Every
// case where a window was made ends with only its destruction. That includes a clear completed at
// 130 s, a second copy cleared at 170 s after giving up, and a second copy replaced by another
// program before 170 s.
INSTANTIATE_TEST_SUITE_P(
    Runs, ExitWithoutAPendingClear,
    ::testing::Values(NothingPendingCase{.name = "never_copied",
                                         .run = [](AppTest& test) { test.create(); }},
                      NothingPendingCase{.name = "window_could_not_be_made",
                                         .run =
                                             [](AppTest& test) {
                                               test.create();
                                               test.clipboard.fail("create_owner_window");
                                               test.copy();
                                               ASSERT_TRUE(test.app.status_is_error);
                                             }},
                      NothingPendingCase{.name = "copy_refused",
                                         .run =
                                             [](AppTest& test) {
                                               test.create();
                                               test.app.params_changed = true;
                                               test.copy();
                                             }},
                      NothingPendingCase{.name = "copy_failed_after_making_the_window",
                                         .run =
                                             [](AppTest& test) {
                                               test.create();
                                               test.clipboard.fail("open_clipboard");
                                               test.copy();
                                               ASSERT_TRUE(test.app.status_is_error);
                                             },
                                         .calls = {"destroy_window(w1)"}},
                      NothingPendingCase{.name = "cleared_before_exit",
                                         .run =
                                             [](AppTest& test) {
                                               test.create();
                                               test.copy();
                                               test.tick_at({130, 0});
                                             },
                                         .calls = {"destroy_window(w1)"}},
                      NothingPendingCase{.name = "copied_again_and_cleared_after_giving_up",
                                         .run =
                                             [](AppTest& test) {
                                               test.create();
                                               test.copy();
                                               test.clipboard.fail("open_clipboard");
                                               test.tick_at({140, 0});
                                               ASSERT_TRUE(test.app.status_is_error);
                                               test.copy();
                                               test.tick_at({170, 0});
                                               ASSERT_FALSE(test.app.status_is_error);
                                             },
                                         .calls = {"destroy_window(w1)"}},
                      NothingPendingCase{.name = "copied_again_and_replaced_after_giving_up",
                                         .run =
                                             [](AppTest& test) {
                                               test.create();
                                               test.copy();
                                               test.clipboard.fail("open_clipboard");
                                               test.tick_at({140, 0});
                                               test.copy();
                                               test.clipboard.write_as_other_program(
                                                   platform::CF_UNICODETEXT_FORMAT, {});
                                               test.tick_at({170, 0});
                                             },
                                         .calls = {"destroy_window(w1)"}}),
    testing::CaseName{});

}  // namespace
}  // namespace voran::ui
