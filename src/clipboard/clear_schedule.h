// When a pending clear is attempted, how a busy clipboard is retried, and the last attempt at
// exit. The program has no timer of its own: while it waits it asks for a repaint when the next
// attempt is due.
#pragma once

#include <cstdint>

#include "clipboard/clipboard_guard.h"
#include "platform/clipboard_api.h"
#include "platform/monotonic_clock.h"
#include "toolkit/repaint_requests.h"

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

// One frame's step: no clipboard call before the next attempt is due; an attempt when it is.
// Every report other than Nothing ends the pending clear; GaveUp keeps the copy's sequence number
// for the exit clear.
ScheduleReport advance_clear_schedule(platform::ClipboardApi& api, platform::MonotonicClock& clock,
                                      toolkit::RepaintRequests& repaints, ClipboardGuard& guard);

// At exit: one attempt when a clear is pending, whatever its due time, or when the busy retries of
// the last copy gave up; its outcome ignored. Then the owner window is destroyed when there is
// one. Leaves the guard idle and without a window.
void clear_at_exit(platform::ClipboardApi& api, ClipboardGuard& guard);

}  // namespace voran::clipboard
