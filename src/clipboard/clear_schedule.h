// When a pending clear is attempted, how a busy clipboard is retried, and the last attempt at
// exit. The program has no timer of its own: while it waits, each step says when the next attempt
// is due, and the interface asks for a frame then.
#pragma once

#include <cstdint>
#include <optional>

#include "clipboard/clipboard_guard.h"
#include "platform/clipboard_api.h"
#include "platform/monotonic_clock.h"

namespace voran::clipboard {

// Between two attempts on a busy clipboard.
inline constexpr platform::Duration BUSY_RETRY_INTERVAL{0, 200'000'000};
// How long after the due time a busy clipboard is retried before the program gives up.
inline constexpr platform::Duration BUSY_RETRY_WINDOW{3, 0};

// What a frame's step of the schedule has to tell the user.
enum class ScheduleReport : std::uint8_t {
  Nothing,           // idle, waiting, or retrying a busy clipboard
  Cleared,           // the copy was taken off the clipboard
  ChangedElsewhere,  // the clipboard holds something else now; it was left alone
  GaveUp,            // the clipboard stayed busy through the retry window
};

struct ScheduleStep {
  ScheduleReport report = ScheduleReport::Nothing;
  // While a clear is pending: the time from a fresh clock reading, taken at the end of the step,
  // to the next attempt; the frame after it must come without input. None once the schedule is
  // over.
  std::optional<platform::Duration> next_attempt_in{};
};

// One frame's step: no clipboard call before the next attempt is due; an attempt when it is.
// Every report other than Nothing ends the pending clear; GaveUp keeps the copy's sequence number
// for the exit clear.
ScheduleStep advance_clear_schedule(platform::ClipboardApi& api, platform::MonotonicClock& clock,
                                    ClipboardGuard& guard);

// At exit: one attempt when a clear is pending, whatever its due time, or when the busy retries of
// the last copy gave up; its outcome ignored. Then the owner window is destroyed when there is
// one. Leaves the guard idle and without a window.
void clear_at_exit(platform::ClipboardApi& api, ClipboardGuard& guard);

}  // namespace voran::clipboard
