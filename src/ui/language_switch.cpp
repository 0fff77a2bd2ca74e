/*
 * Stores the choice before switching the global but switches regardless, so the status line is
 * worded in the new language whether or not storing worked, then requests a repaint so the new
 * texts show.
 */
#include "ui/language_switch.h"

#include "ui/language.h"
#include "ui/texts.h"

namespace voran::ui {

void switch_language(App& app, toolkit::RepaintRequests& repaints) {
  const UiLanguage next =
      ui_language == UiLanguage::English ? UiLanguage::Russian : UiLanguage::English;
  const bool stored = store_language(app.services.registry, next);
  ui_language = next;
  if (stored) {
    set_status(app, localized(texts::LANGUAGE_STORED), false);
  } else {
    set_status(app, localized(texts::LANGUAGE_NOT_STORED), true);
  }
  repaints.request_repaint();
}

}  // namespace voran::ui
