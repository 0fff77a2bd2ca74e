/*
 * Draws the settings of the selected kind: a header, then one routine per kind chosen by a switch.
 * Each control is bound directly to a field of App, so an edit lands in the record during the
 * frame, where the parameter comparison and the next Create find it. Passwords and PINs share the
 * length row and the look-alike checkbox. HEX and URL-safe tokens share the size row.
 */
#include "ui/page/settings.h"

#include <algorithm>

#include "toolkit/collapsing.h"
#include "toolkit/widgets.h"
#include "ui/language.h"
#include "ui/page/compatibility_section.h"
#include "ui/page/escaped_view.h"
#include "ui/page/settings_controls.h"
#include "ui/texts.h"
#include "ui/widgets/shared_widgets.h"

namespace voran::ui {

namespace {

using generator::SecretKind;

// Both passwords and PINs write password_options.exclude_lookalikes, so ticking it for one kind
// also changes it for the other.
void lookalikes_checkbox(App& app, toolkit::Ui& ui) {
  toolkit::add(ui, toolkit::Checkbox{.checked = &app.password_options.exclude_lookalikes,
                                     .text = localized(texts::LOOKALIKES_CHECKBOX),
                                     .id = "exclude_lookalikes"});
}

void weak_note(toolkit::Ui& ui, std::string_view text, float size) {
  toolkit::label(ui, toolkit::RichText{text}.with_size(size).as_weak());
}

void password_settings(App& app, toolkit::Ui& ui) {
  generator::PasswordOptions& options = app.password_options;
  // With pin off, only options.length is bound. pin_length is passed but left untouched.
  ui.horizontal([&](toolkit::Ui& row) { length_ui(false, options.length, app.pin_length, row); });
  // A shorter password cannot keep more digits than it has characters.
  options.min_digits = std::min(options.min_digits, options.length);
  // The clamp runs before this row is drawn. For example, lowering the length to 8 with 10 minimum
  // digits shows 8 here, never a value above the field's maximum.
  ui.horizontal([&](toolkit::Ui& row) { min_digits_ui(options.length, options.min_digits, row); });
  toolkit::add(ui, toolkit::Checkbox{.checked = &options.specials,
                                     .text = localized(texts::SPECIALS_CHECKBOX),
                                     .id = "specials"});
  lookalikes_checkbox(app, ui);
  toolkit::show(ui,
                toolkit::CollapsingHeader{.title = localized(texts::ADVANCED_SECTION),
                                          .id_source = ADVANCED_SECTION_ID},
                [&](toolkit::Ui& body) { compatibility_section_ui(app, body); });
  // The representation section appears only when a result exists and has hidden characters
  // inserted into it.
  if (app.current_result && app.current_result->hidden_inserted > 0) {
    toolkit::show(
        ui,
        toolkit::CollapsingHeader{.title = localized(texts::REPRESENTATION_SECTION),
                                  .id_source = REPRESENTATION_SECTION_ID},
        [&](toolkit::Ui& body) { escaped_view_ui(app.escaped_value, app.value_hidden, body); });
  }
}

void pin_settings(App& app, toolkit::Ui& ui) {
  // With pin on, only pin_length is bound. The password length keeps its value.
  ui.horizontal(
      [&](toolkit::Ui& row) { length_ui(true, app.password_options.length, app.pin_length, row); });
  lookalikes_checkbox(app, ui);
  weak_note(ui, localized(texts::PIN_NOTE), PIN_NOTE_SIZE);
}

void token_settings(App& app, toolkit::Ui& ui) {
  ui.horizontal([&](toolkit::Ui& row) {
    token_size_ui(app.selected_kind, app.hex_bytes, app.urlsafe_bytes, row);
  });
  // This is the same text the kind button shows on hover.
  weak_note(ui, kind_description(app.selected_kind), TOKEN_NOTE_SIZE);
}

void fernet_settings(toolkit::Ui& ui) {
  // Fernet has nothing to adjust, only notes.
  toolkit::label(ui, toolkit::RichText{localized(texts::FERNET_NOTE)}
                         .with_text_style(toolkit::TextStyle::Body)
                         .with_color(toolkit::text_color(ui.visuals())));
  weak_note(ui, localized(texts::FERNET_USE_NOTE), TOKEN_NOTE_SIZE);
}

}  // namespace

void settings_ui(App& app, toolkit::Ui& ui) {
  section_header(ui, localized(texts::SETTINGS_HEADER));
  // Every branch returns after its routine. A kind not listed would get the header alone.
  switch (app.selected_kind) {
    case SecretKind::Password:
      password_settings(app, ui);
      return;
    case SecretKind::Pin:
      pin_settings(app, ui);
      return;
    case SecretKind::Hex:
    case SecretKind::UrlSafe:
      token_settings(app, ui);
      return;
    case SecretKind::Fernet:
      fernet_settings(ui);
      return;
  }
}

}  // namespace voran::ui
