#include "ui/page/compatibility_section.h"

#include <cstdint>
#include <string>

#include "generator/character_sets.h"
#include "generator/password.h"
#include "toolkit/widgets.h"
#include "ui/language.h"
#include "ui/page/settings_controls.h"
#include "ui/texts.h"
#include "ui/widgets/shared_widgets.h"

namespace voran::ui {

namespace {

// The count field's lower end: a user who wants none turns the check box off.
constexpr std::uint64_t MIN_HIDDEN_COUNT_SETTING = 1;

// The "Hidden characters" check box and the count, which is disabled while the box is off.
void hidden_count_ui(bool& hidden_enabled, std::uint64_t& hidden_count_setting, toolkit::Ui& row) {
  toolkit::add(row, toolkit::Checkbox{.checked = &hidden_enabled,
                                      .text = localized(texts::HIDDEN_CHECKBOX),
                                      .id = "hidden_enabled"});
  // Decided after the check box, so a switch shows in the field in the same frame.
  add_enabled_if(row, hidden_enabled,
                 toolkit::DragValue{.value = &hidden_count_setting,
                                    .speed = FINE_DRAG_SPEED,
                                    .min = MIN_HIDDEN_COUNT_SETTING,
                                    .max = generator::MAX_HIDDEN_COUNT,
                                    .id = "hidden_count"});
}

// The hidden-characters row, drawn disabled unless `enabled`.
void hidden_row_ui(bool enabled, bool& hidden_enabled, std::uint64_t& hidden_count_setting,
                   toolkit::Ui& ui) {
  if (!enabled) {
    ui.set_enabled(false);
  }
  ui.horizontal(
      [&](toolkit::Ui& row) { hidden_count_ui(hidden_enabled, hidden_count_setting, row); });
}

// The shell filter's hover text in the current language, naming each filtered character.
std::string shell_filter_hover_text() {
  std::string text{localized(texts::SHELL_FILTER_HOVER_BEFORE)};
  for (std::size_t i = 0; i < generator::SHELL_FILTER_CHARS.size(); ++i) {
    if (i > 0) {
      text += ' ';
    }
    text += generator::SHELL_FILTER_CHARS[i];
  }
  text += localized(texts::SHELL_FILTER_HOVER_AFTER);
  return text;
}

}  // namespace

void compatibility_section_ui(App& app, toolkit::Ui& ui) {
  generator::PasswordOptions& options = app.password_options;
  toolkit::Response filter =
      toolkit::add(ui, toolkit::Checkbox{.checked = &options.shell_filter,
                                         .text = texts::SHELL_FILTER_CHECKBOX,
                                         .id = "shell_filter"});
  // Made from the filtered characters, so the toolkit makes it only when it shows or records it.
  filter.on_hover_text(shell_filter_hover_text);
  // Filtered passwords go into a nested command line, where a zero-width character has no place.
  if (filter.changed && options.shell_filter) {
    app.hidden_enabled = false;
    options.hidden_count = 0;
  }
  const bool row_enabled = !options.shell_filter;
  ui.scope([&](toolkit::Ui& nested) {
    hidden_row_ui(row_enabled, app.hidden_enabled, app.hidden_count_setting, nested);
  });
  toolkit::label(
      ui, toolkit::RichText{localized(texts::HIDDEN_NOTE)}.with_size(HIDDEN_NOTE_SIZE).as_weak());
}

}  // namespace voran::ui
