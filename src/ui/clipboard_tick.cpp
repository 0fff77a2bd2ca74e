/*
 * Advances the clipboard's clear schedule each frame. It asks for a repaint when the schedule
 * names a next attempt and turns its report into a status line, an error only when it gave up.
 */
#include "ui/clipboard_tick.h"

#include "clipboard/clear_schedule.h"
#include "ui/language.h"
#include "ui/texts.h"

namespace voran::ui {

void clipboard_tick(App& app, toolkit::RepaintRequests& repaints) {
  const clipboard::ScheduleStep step = clipboard::advance_clear_schedule(
      app.services.clipboard, app.services.clock, app.clipboard_guard);
  // The frame of the next attempt must come even when the user does nothing.
  if (step.next_attempt_in) {
    repaints.request_repaint_after(*step.next_attempt_in);
  }
  // Each report returns at once; Nothing leaves the status line untouched.
  switch (step.report) {
    case clipboard::ScheduleReport::Nothing:
      return;
    case clipboard::ScheduleReport::Cleared:
      set_status(app, localized(texts::CLIPBOARD_CLEARED), false);
      return;
    case clipboard::ScheduleReport::ChangedElsewhere:
      set_status(app, localized(texts::CLIPBOARD_CHANGED_ELSEWHERE), false);
      return;
    case clipboard::ScheduleReport::GaveUp:
      set_status(app, localized(texts::CLIPBOARD_BUSY), true);
      return;
  }
}

}  // namespace voran::ui
