/*
 * Drives a pending clear one frame at a time. Each step compares a clock reading with the guard's
 * next try time and calls clear_if_unchanged once that time is due. It then either schedules a
 * busy retry or ends the pending clear. The guard is the only state, and it is shared with the
 * copy code. clear_at_exit empties the guard and destroys the owner window last.
 */
#include "clipboard/clear_schedule.h"

#include <optional>
#include <utility>

#include "clipboard/clear.h"

namespace voran::clipboard {
namespace {

// Waiting for `at`, timed from a fresh clock reading.
ScheduleStep wait_for(platform::MonotonicClock& clock, platform::Instant at) {
  // The clock is read again rather than reusing the step's earlier reading, so time already spent
  // in an attempt is not waited a second time.
  return {.report = ScheduleReport::Nothing, .next_attempt_in = platform::until(clock.now(), at)};
}

}  // namespace

ScheduleStep advance_clear_schedule(platform::ClipboardApi& api, platform::MonotonicClock& clock,
                                    ClipboardGuard& guard) {
  const platform::Instant now = clock.now();
  if (!guard.pending) {
    return {.report = ScheduleReport::Nothing};
  }
  PendingClear& pending = *guard.pending;
  if (now < pending.next_try_at) {
    return wait_for(clock, pending.next_try_at);
  }

  switch (clear_if_unchanged(api, guard.owner_window, pending.sequence)) {
    case ClearOutcome::Busy:
      // Judged by the reading taken before the attempt, so a slow attempt does not shorten the
      // window.
      if (now < platform::add(pending.due_at, BUSY_RETRY_WINDOW)) {
        // For a clear due at 30 s, busy attempts run at 30.0 s, 30.2 s and so on while now is
        // before 33 s; the first busy attempt at or after 33 s gives up.
        pending.next_try_at = platform::add(now, BUSY_RETRY_INTERVAL);
        return wait_for(clock, pending.next_try_at);
      }
      // The number is kept so that clear_at_exit can still try this copy, and pending is reset
      // next so the two fields are never set together.
      guard.gave_up_sequence = pending.sequence;
      guard.pending.reset();
      return {.report = ScheduleReport::GaveUp};
    case ClearOutcome::Cleared:
      guard.pending.reset();
      return {.report = ScheduleReport::Cleared};
    case ClearOutcome::ChangedElsewhere:
      guard.pending.reset();
      return {.report = ScheduleReport::ChangedElsewhere};
  }
  // Each enumerator returns above, so only an outcome outside the enum could get here.
  std::unreachable();
}

void clear_at_exit(platform::ClipboardApi& api, ClipboardGuard& guard) {
  // Both fields are taken out before any attempt, so the guard ends idle whatever the attempt
  // does; pending wins if it is set.
  const std::optional<PendingClear> pending = std::exchange(guard.pending, std::nullopt);
  const std::optional<std::uint32_t> gave_up = std::exchange(guard.gave_up_sequence, std::nullopt);
  if (pending) {
    (void)clear_if_unchanged(api, guard.owner_window, pending->sequence);
  } else if (gave_up) {
    (void)clear_if_unchanged(api, guard.owner_window, *gave_up);
  }
  // The window goes only after any attempt that needed it to open the clipboard, and its slot is
  // left null.
  if (guard.owner_window != nullptr) {
    api.destroy_window(std::exchange(guard.owner_window, nullptr));
  }
}

}  // namespace voran::clipboard
