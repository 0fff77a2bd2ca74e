/*
 * Copies every generation parameter the settings can change into a snapshot, then compares a fresh
 * copy with it field by field through the defaulted equality once the controls have been drawn.
 */
#include "ui/page/parameters.h"

#include "ui/language.h"
#include "ui/texts.h"

namespace voran::ui {

ParameterSnapshot parameter_snapshot(const App& app) {
  const generator::PasswordOptions& options = app.password_options;
  return {.length = options.length,
          .min_digits = options.min_digits,
          .hidden_count = options.hidden_count,
          .specials = options.specials,
          .exclude_lookalikes = options.exclude_lookalikes,
          .shell_filter = options.shell_filter,
          .pin_length = app.pin_length,
          .hex_bytes = app.hex_bytes,
          .urlsafe_bytes = app.urlsafe_bytes,
          .hidden_count_setting = app.hidden_count_setting,
          .hidden_enabled = app.hidden_enabled};
}

void detect_parameter_change(App& app, const ParameterSnapshot& before) {
  // Any one differing field counts, even one of a kind not selected, such as hex_bytes while a
  // password is shown.
  if (parameter_snapshot(app) == before) {
    return;
  }
  app.params_changed = true;
  set_status(app, localized(texts::PARAMS_CHANGED), false);
}

}  // namespace voran::ui
