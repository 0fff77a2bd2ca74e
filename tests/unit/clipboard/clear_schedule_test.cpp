// The clear schedule frame by frame: no clipboard call before an attempt is due, the time to the
// frame of the next attempt, retries of a busy clipboard and the end of the retries.
#include "clipboard/clear_schedule.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clipboard/copy.h"
#include "support/case_name.h"
#include "unit/clipboard/clipboard_test.h"

namespace voran::clipboard {

void PrintTo(ScheduleReport report, std::ostream* out) {
  switch (report) {
    case ScheduleReport::Nothing:
      *out << "Nothing";
      return;
    case ScheduleReport::Cleared:
      *out << "Cleared";
      return;
    case ScheduleReport::ChangedElsewhere:
      *out << "ChangedElsewhere";
      return;
    case ScheduleReport::GaveUp:
      *out << "GaveUp";
      return;
  }
  *out << "unknown report";
}

namespace {

using Calls = std::vector<std::string>;
using platform::Duration;
using platform::Instant;

constexpr Instant COPIED_AT{100, 0};
constexpr Instant DUE{130, 0};
constexpr Instant WINDOW_END{133, 0};

std::string describe(Instant at) {
  return std::to_string(at.seconds) + " s " + std::to_string(at.nanoseconds) + " ns";
}

// "none", or when the pending clear is due and next attempted.
std::string describe(const std::optional<PendingClear>& pending) {
  if (!pending) {
    return "none";
  }
  return "due " + describe(pending->due_at) + ", next " + describe(pending->next_try_at);
}

// "next_attempt_in(0 s 200000000 ns)".
std::string describe(Duration in) {
  return "next_attempt_in(" + std::to_string(in.seconds) + " s " + std::to_string(in.nanoseconds) +
         " ns)";
}

const std::string WAITING_FOR_DUE = "due 130 s 0 ns, next 130 s 0 ns";

// What the clipboard holds, or how it fails, when an attempt is made.
enum class State : std::uint8_t { Ours, ChangedElsewhere, CannotOpen, CannotEmpty };

class ClearScheduleTest : public ClipboardTest {
 protected:
  void SetUp() override {
    ClipboardTest::SetUp();
    clock.on_read = [this] {
      clipboard.note("now");
      if (!readings_.empty()) {
        clock.set(readings_.front());
        readings_.pop_front();
      }
    };
    clock.set(COPIED_AT);
    ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "ours"), CopyOutcome::Copied);
    ASSERT_EQ(describe(guard.pending), WAITING_FOR_DUE);
    ours = guard.pending->sequence;
  }

  // One frame whose clock readings show `readings` in turn and the last of them from then on.
  // Afterwards the fake clipboard's log holds the frame's clipboard calls and clock reads ("now"),
  // in order, and then the time to the next attempt the step asked for ("next_attempt_in(...)").
  ScheduleReport frame(const std::vector<Instant>& readings) {
    readings_.assign(readings.begin(), readings.end());
    clipboard.clear_calls();
    const ScheduleStep step = advance_clear_schedule(clipboard, clock, guard);
    next_attempt_in = step.next_attempt_in;
    if (next_attempt_in) {
      clipboard.note(describe(*next_attempt_in));
    }
    return step.report;
  }

  // Puts the clipboard in `state` for the next attempt.
  void arrange(State state) {
    switch (state) {
      case State::Ours:
        break;
      case State::ChangedElsewhere:
        clipboard.write_as_other_program(platform::CF_UNICODETEXT_FORMAT,
                                         {std::byte{'x'}, {}, {}, {}});
        break;
      case State::CannotOpen:
        clipboard.fail("open_clipboard");
        break;
      case State::CannotEmpty:
        clipboard.fail("empty_clipboard");
        break;
    }
  }

  std::optional<Duration> next_attempt_in;
  std::uint32_t ours = 0;

 private:
  std::deque<Instant> readings_;
};

bool attempted(const Calls& calls) {
  for (const std::string& call : calls) {
    if (call.starts_with("open_clipboard") || call.starts_with("create_owner_window")) {
      return true;
    }
  }
  return false;
}

TEST_F(ClearScheduleTest, NothingPendingMakesNoCallAndWantsNoFrame) {
  guard.pending.reset();
  EXPECT_EQ(frame({DUE}), ScheduleReport::Nothing);
  EXPECT_FALSE(attempted(clipboard.calls()));
  EXPECT_TRUE(!next_attempt_in.has_value());
}

struct WaitCase {
  const char* name;
  std::vector<Instant> readings;
  Duration delay;
};

void PrintTo(const WaitCase& c, std::ostream* out) {
  *out << c.name;
}

class WaitingFrame : public ClearScheduleTest, public ::testing::WithParamInterface<WaitCase> {};

// A frame before the due time asks for the frame of the attempt, timed from a second reading.
TEST_P(WaitingFrame, MakesNoClipboardCallAndAsksForTheFrameOfTheAttempt) {
  const WaitCase& c = GetParam();
  EXPECT_EQ(frame(c.readings), ScheduleReport::Nothing);
  EXPECT_EQ(clipboard.calls(), (Calls{"now", "now", describe(c.delay)}));
  EXPECT_EQ(describe(guard.pending), WAITING_FOR_DUE);
  EXPECT_EQ(guard.pending->sequence, ours);
}

INSTANTIATE_TEST_SUITE_P(Frames, WaitingFrame,
                         ::testing::Values(WaitCase{.name = "right_after_the_copy",
                                                    .readings = {COPIED_AT},
                                                    .delay = {30, 0}},
                                           WaitCase{.name = "with_borrowed_nanoseconds",
                                                    .readings = {{120, 700'000'000}},
                                                    .delay = {9, 300'000'000}},
                                           WaitCase{.name = "timed_from_the_second_reading",
                                                    .readings = {{110, 0}, {110, 500'000'000}},
                                                    .delay = {19, 500'000'000}},
                                           WaitCase{.name = "one_nanosecond_before_due",
                                                    .readings = {{129, 999'999'999}},
                                                    .delay = {0, 1}},
                                           WaitCase{.name = "due_passes_between_the_readings",
                                                    .readings = {{129, 999'999'999}, {130, 5}},
                                                    .delay = {0, 0}}),
                         testing::CaseName{});

struct AttemptCase {
  const char* name;
  std::vector<Instant> readings;
  State state;
  ScheduleReport report;
  Calls calls;
  std::string pending_after;
};

void PrintTo(const AttemptCase& c, std::ostream* out) {
  *out << c.name;
}

class AttemptFrame : public ClearScheduleTest, public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(AttemptFrame, ReportCallsAndWhatStaysPending) {
  const AttemptCase& c = GetParam();
  arrange(c.state);
  EXPECT_EQ(frame(c.readings), c.report);
  EXPECT_EQ(clipboard.calls(), c.calls);
  EXPECT_EQ(describe(guard.pending), c.pending_after);
  if (guard.pending) {
    EXPECT_EQ(guard.pending->sequence, ours);
  }
  EXPECT_EQ(clipboard.content().empty(), c.report == ScheduleReport::Cleared);
}

const Calls CLEARED{"now", "open_clipboard(w1)", "clipboard_sequence_number", "empty_clipboard",
                    "close_clipboard"};
const Calls BUSY_OPEN{"now", "open_clipboard(w1)"};

Calls then(Calls calls, std::initializer_list<std::string> more) {
  calls.insert(calls.end(), more);
  return calls;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, AttemptFrame,
    ::testing::Values(
        AttemptCase{"due_and_ours", {DUE}, State::Ours, ScheduleReport::Cleared, CLEARED, "none"},
        AttemptCase{
            "late_and_ours", {{175, 0}}, State::Ours, ScheduleReport::Cleared, CLEARED, "none"},
        AttemptCase{"changed_elsewhere",
                    {DUE},
                    State::ChangedElsewhere,
                    ScheduleReport::ChangedElsewhere,
                    {"now", "open_clipboard(w1)", "clipboard_sequence_number", "close_clipboard"},
                    "none"},
        AttemptCase{"busy_at_due",
                    {DUE},
                    State::CannotOpen,
                    ScheduleReport::Nothing,
                    then(BUSY_OPEN, {"now", "next_attempt_in(0 s 200000000 ns)"}),
                    "due 130 s 0 ns, next 130 s 200000000 ns"},
        AttemptCase{"busy_retry_timed_from_a_second_reading",
                    {DUE, {130, 50'000'000}},
                    State::CannotOpen,
                    ScheduleReport::Nothing,
                    then(BUSY_OPEN, {"now", "next_attempt_in(0 s 150000000 ns)"}),
                    "due 130 s 0 ns, next 130 s 200000000 ns"},
        AttemptCase{"cannot_empty_just_inside_the_window",
                    {{132, 999'999'999}},
                    State::CannotEmpty,
                    ScheduleReport::Nothing,
                    then(CLEARED, {"now", "next_attempt_in(0 s 200000000 ns)"}),
                    "due 130 s 0 ns, next 133 s 199999999 ns"},
        // The window is judged by the reading before the attempt, however long the attempt took.
        AttemptCase{"slow_attempt_inside_the_window",
                    {{132, 900'000'000}, {133, 100'000'000}},
                    State::CannotOpen,
                    ScheduleReport::Nothing,
                    then(BUSY_OPEN, {"now", "next_attempt_in(0 s 0 ns)"}),
                    "due 130 s 0 ns, next 133 s 100000000 ns"},
        AttemptCase{"busy_at_the_end_of_the_window",
                    {WINDOW_END},
                    State::CannotOpen,
                    ScheduleReport::GaveUp,
                    BUSY_OPEN,
                    "none"},
        AttemptCase{"late_first_frame_busy_gives_up_at_once",
                    {{140, 0}},
                    State::CannotOpen,
                    ScheduleReport::GaveUp,
                    BUSY_OPEN,
                    "none"}),
    testing::CaseName{});

// Frames every 16 ms from the due time with a clipboard that stays busy: each attempt comes in
// the first frame at least 200 ms after the one before, and the first attempt at or after the
// end of the window is the last.
TEST_F(ClearScheduleTest, BusyClipboardIsRetriedAtTheIntervalUntilTheWindowEnds) {
  constexpr std::uint32_t FRAME_NS = 16'000'000;
  for (std::size_t i = 1; i <= 40; ++i) {
    clipboard.fail("open_clipboard", i);
  }
  constexpr Duration INTERVAL{0, 200'000'000};
  std::optional<Instant> previous_attempt;
  Instant at = DUE;
  ScheduleReport report = ScheduleReport::Nothing;
  for (int frames = 0; guard.pending && frames < 1000; ++frames) {
    report = frame({at});
    const Instant next = previous_attempt ? platform::add(*previous_attempt, INTERVAL) : DUE;
    const bool due = at >= next;
    ASSERT_EQ(attempted(clipboard.calls()), due) << "frame at " << describe(at);
    if (!due) {
      ASSERT_EQ(report, ScheduleReport::Nothing);
      ASSERT_EQ(clipboard.calls(), (Calls{"now", "now", describe(platform::until(at, next))}));
    } else if (at < WINDOW_END) {
      ASSERT_EQ(report, ScheduleReport::Nothing) << "attempt at " << describe(at);
      previous_attempt = at;
    } else {
      EXPECT_EQ(report, ScheduleReport::GaveUp) << "attempt at " << describe(at);
      EXPECT_LT(*previous_attempt, WINDOW_END);
      previous_attempt = at;
    }
    at = platform::add(at, {0, FRAME_NS});
  }
  EXPECT_EQ(report, ScheduleReport::GaveUp);
  // 130 s + 15 × 208 ms: the first attempt at or after 133 s.
  EXPECT_EQ(describe(*previous_attempt), "133 s 120000000 ns");

  EXPECT_EQ(frame({at}), ScheduleReport::Nothing);
  EXPECT_FALSE(attempted(clipboard.calls()));
  EXPECT_TRUE(!next_attempt_in.has_value());
}

TEST_F(ClearScheduleTest, BusyThenFreeWithinTheWindowIsCleared) {
  clipboard.fail("open_clipboard");
  EXPECT_EQ(frame({DUE}), ScheduleReport::Nothing);
  EXPECT_EQ(frame({{130, 199'999'999}}), ScheduleReport::Nothing);
  EXPECT_FALSE(attempted(clipboard.calls()));
  EXPECT_EQ(frame({{130, 200'000'000}}), ScheduleReport::Cleared);
  EXPECT_EQ(clipboard.calls(), CLEARED);
  EXPECT_TRUE(clipboard.content().empty());
  EXPECT_EQ(describe(guard.pending), "none");
}

// The exit clear after the busy retries gave up: the copy may still be on the clipboard, so the
// one attempt at exit is made with its sequence number, and the copy goes if it is still there.
struct ExitAfterGiveUpCase {
  const char* name;
  State at_exit;
  Calls calls;
};

void PrintTo(const ExitAfterGiveUpCase& c, std::ostream* out) {
  *out << c.name;
}

class ExitAfterGiveUp : public ClearScheduleTest,
                        public ::testing::WithParamInterface<ExitAfterGiveUpCase> {};

TEST_P(ExitAfterGiveUp, MakesTheOneAttemptWithTheCopysNumber) {
  const ExitAfterGiveUpCase& c = GetParam();
  clipboard.fail("open_clipboard");
  ASSERT_EQ(frame({WINDOW_END}), ScheduleReport::GaveUp);
  ASSERT_EQ(describe(guard.pending), "none");
  arrange(c.at_exit);
  const std::vector<testing::FakeFormat> before = clipboard.content();
  clipboard.clear_calls();

  clear_at_exit(clipboard, guard);
  EXPECT_EQ(clipboard.calls(), c.calls);
  if (c.at_exit == State::Ours) {
    EXPECT_TRUE(clipboard.content().empty());
  } else {
    EXPECT_EQ(clipboard.content().size(), before.size());
    EXPECT_EQ(clipboard.content().front().bytes, before.front().bytes);
  }
  EXPECT_EQ(describe(guard.pending), "none");
  EXPECT_EQ(guard.owner_window, nullptr);

  // Nothing is left for a second exit.
  clipboard.clear_calls();
  clear_at_exit(clipboard, guard);
  EXPECT_EQ(clipboard.calls(), Calls{});
}

const Calls DESTROYED{"destroy_window(w1)"};

INSTANTIATE_TEST_SUITE_P(
    AtExit, ExitAfterGiveUp,
    ::testing::Values(
        ExitAfterGiveUpCase{"free_and_ours",
                            State::Ours,
                            {"open_clipboard(w1)", "clipboard_sequence_number", "empty_clipboard",
                             "close_clipboard", "destroy_window(w1)"}},
        ExitAfterGiveUpCase{"someone_elses",
                            State::ChangedElsewhere,
                            {"open_clipboard(w1)", "clipboard_sequence_number", "close_clipboard",
                             "destroy_window(w1)"}},
        ExitAfterGiveUpCase{
            "still_busy", State::CannotOpen, {"open_clipboard(w1)", "destroy_window(w1)"}}),
    testing::CaseName{});

// What ends a schedule for good forgets the given-up copy: a later copy replaces it, and the clear
// of that copy leaves nothing for the exit.
struct ForgottenCase {
  const char* name;
  State at_later_clear;
};

void PrintTo(const ForgottenCase& c, std::ostream* out) {
  *out << c.name;
}

class GivenUpCopyForgotten : public ClearScheduleTest,
                             public ::testing::WithParamInterface<ForgottenCase> {};

TEST_P(GivenUpCopyForgotten, ByALaterCopyAndItsClear) {
  const ForgottenCase& c = GetParam();
  clipboard.fail("open_clipboard");
  ASSERT_EQ(frame({WINDOW_END}), ScheduleReport::GaveUp);
  clock.set({140, 0});
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "later"), CopyOutcome::Copied);
  arrange(c.at_later_clear);
  const ScheduleReport later = frame({{170, 0}});
  EXPECT_EQ(later, c.at_later_clear == State::Ours ? ScheduleReport::Cleared
                                                   : ScheduleReport::ChangedElsewhere);
  clipboard.clear_calls();
  clear_at_exit(clipboard, guard);
  EXPECT_EQ(clipboard.calls(), DESTROYED);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, GivenUpCopyForgotten,
                         ::testing::Values(ForgottenCase{"cleared", State::Ours},
                                           ForgottenCase{"changed_elsewhere",
                                                         State::ChangedElsewhere}),
                         testing::CaseName{});

// A copy that fails before it reaches the clipboard leaves the given-up copy there: the exit still
// clears it.
TEST_F(ClearScheduleTest, AFailedCopyAfterGivingUpKeepsTheExitClear) {
  clipboard.fail("open_clipboard");
  ASSERT_EQ(frame({WINDOW_END}), ScheduleReport::GaveUp);
  clipboard.fail("open_clipboard");
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "refused"),
            CopyOutcome::ClipboardUnavailable);
  EXPECT_EQ(clipboard_text(), u"ours" + std::u16string(1, u'\0'));
  clipboard.clear_calls();
  clear_at_exit(clipboard, guard);
  EXPECT_EQ(clipboard.calls(), (Calls{"open_clipboard(w1)", "clipboard_sequence_number",
                                      "empty_clipboard", "close_clipboard", "destroy_window(w1)"}));
  EXPECT_TRUE(clipboard.content().empty());
}

}  // namespace
}  // namespace voran::clipboard
