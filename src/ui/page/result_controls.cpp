/*
 * Draws the kind buttons, the result heading, the information row and the Create and Copy buttons,
 * each reading and writing the App record within the same frame. Clicking another kind, or
 * clicking Create, calls create_secret at once, so whatever is drawn later in the frame already
 * shows the new result. Entropy becomes a strength label by walking a threshold table from weakest
 * to strongest.
 */
#include "ui/page/result_controls.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "toolkit/widgets.h"
#include "ui/actions.h"
#include "ui/language.h"
#include "ui/page/result_summary.h"
#include "ui/style/font_roles.h"
#include "ui/style/palette.h"
#include "ui/text_template.h"
#include "ui/widgets/shared_widgets.h"

namespace voran::ui {

namespace {

using generator::SecretKind;

// One rung of the strength scale. It applies to an entropy that no earlier rung matched.
struct StrengthStep {
  // The level holds below this many bits.
  double below;
  // Localized on every lookup, so a change of language shows on the next frame.
  const Text* label;
};

// Weakest first; the last holds for everything above.
constexpr std::array<StrengthStep, 6> STRENGTH_STEPS{{
    {40.0, &texts::STRENGTH_VERY_WEAK},
    {60.0, &texts::STRENGTH_WEAK},
    {80.0, &texts::STRENGTH_MEDIUM},
    {100.0, &texts::STRENGTH_GOOD},
    {120.0, &texts::STRENGTH_STRONG},
    {INFINITY, &texts::STRENGTH_VERY_STRONG},
}};

// Pairs a kind with a fixed id. The caption is localized but the id is not, so the button keeps
// its identity when the language changes.
struct KindButton {
  SecretKind kind;
  std::string_view id;
};

// Buttons are added in this order.
constexpr std::array<KindButton, 5> KIND_BUTTONS{{
    {SecretKind::Password, "password"},
    {SecretKind::Pin, "pin"},
    {SecretKind::Hex, "hex"},
    {SecretKind::UrlSafe, "urlsafe"},
    {SecretKind::Fernet, "fernet"},
}};

// The label of `level` in the current language.
std::string_view strength_label(StrengthLevel level) {
  // Indexes the table by the enumerator's value, so StrengthLevel and STRENGTH_STEPS must keep the
  // same six entries in the same order.
  return localized(*STRENGTH_STEPS[static_cast<std::size_t>(level)].label);
}

// "show" while the value is masked, "hide" while it shows; a click flips `value_hidden`.
void show_hide_toggle_ui(bool& value_hidden, toolkit::Ui& ui) {
  toolkit::Button toggle =
      small_button(localized(value_hidden ? texts::SHOW_VALUE : texts::HIDE_VALUE));
  // The id stays fixed while the caption flips, so the toggle is one widget in both states.
  toggle.id = "show_hide";
  toggle.frame = false;
  if (toolkit::add(ui, toggle).clicked) {
    value_hidden = !value_hidden;
  }
}

}  // namespace

StrengthLevel strength_level(double entropy_bits) {
  // The last rung is never compared. For example, 59.9 bits fails `< 40` and passes `< 60`, which
  // gives Weak. 120 fails every test and falls through to VeryStrong.
  for (std::size_t level = 0; level + 1 < STRENGTH_STEPS.size(); ++level) {
    if (entropy_bits < STRENGTH_STEPS[level].below) {
      return static_cast<StrengthLevel>(level);
    }
  }
  return StrengthLevel::VeryStrong;
}

void kind_selector_ui(App& app, float bw, toolkit::Ui& row) {
  const toolkit::IdScope scope{row, "kind"};
  const toolkit::Color32 accent_colour = accent(app.dark_theme);
  for (const KindButton& kind : KIND_BUTTONS) {
    // This is evaluated per button. After a click changes app.selected_kind, buttons drawn later
    // in this loop already show the new selection, while those drawn before keep the old look
    // until the next frame.
    const bool selected = kind.kind == app.selected_kind;
    const toolkit::Color32 caption =
        selected ? accent_colour : toolkit::weak_text_color(row.visuals());
    const toolkit::Stroke border =
        selected ? toolkit::Stroke{1.0f, accent_colour} : row.visuals().widgets.inactive.bg_stroke;
    toolkit::Response response =
        toolkit::add(row, toolkit::Button{.caption = toolkit::RichText{kind_name(kind.kind)}
                                                         .with_size(KIND_BUTTON_TEXT_SIZE)
                                                         .with_family(family(FAMILY_BUTTON))
                                                         .with_color(caption),
                                          .id = kind.id,
                                          .frame = true,
                                          .stroke = border,
                                          .exact_size = toolkit::Vec2{bw, KIND_BUTTON_HEIGHT}});
    response.on_hover_text(kind_description(kind.kind));
    // Clicking the kind already selected does nothing. Any other kind becomes selected and is
    // created at once, so the result below belongs to that kind.
    if (response.clicked && !selected) {
      app.selected_kind = kind.kind;
      create_secret(app);
    }
  }
}

void result_heading_ui(bool& value_hidden, bool params_changed, toolkit::Ui& row) {
  section_header(row, localized(params_changed ? texts::RESULT_HEADING_PARAMS_CHANGED
                                               : texts::RESULT_HEADING));
  // The right-to-left layout places the toggle at the row's right end.
  row.with_layout(toolkit::Layout::right_to_left(toolkit::Align::Center),
                  [&](toolkit::Ui& right) { show_hide_toggle_ui(value_hidden, right); });
}

void result_info_ui(const generator::GeneratedSecret& result, toolkit::Color32 accent,
                    toolkit::Ui& row) {
  const std::string kind_length = kind_and_length(result);
  toolkit::label(row, toolkit::RichText{kind_length}.with_size(INFO_TEXT_SIZE).as_weak());

  // For character-based secrets the entropy is shown as a lower bound. For every other unit it is
  // shown as exact.
  std::string entropy{result.unit.tag == generator::SecretUnit::Tag::Characters
                          ? texts::ENTROPY_AT_LEAST
                          : texts::ENTROPY_EXACT};
  entropy += ' ';
  entropy += bits_phrase(result.entropy_bits);
  toolkit::label(row, toolkit::RichText{entropy}.with_size(INFO_TEXT_SIZE).with_color(accent))
      .on_hover_text(localized(texts::ENTROPY_HOVER));

  // The level comes from the unrounded entropy. For example, 39.6 bits is printed as "40 bits" but
  // still rated very weak.
  toolkit::label(row, toolkit::RichText{strength_label(strength_level(result.entropy_bits))}
                          .with_size(INFO_TEXT_SIZE)
                          .as_weak());
}

void action_buttons_ui(toolkit::Color32 accent, App& app, toolkit::Ui& row) {
  // Two buttons share the row with one gap between them. With 400 points available and a spacing
  // of 8, each button is 196 wide.
  const float w = (row.available_width() - row.style().spacing.item_spacing.x) / 2.0f;
  toolkit::Response create = toolkit::add(
      row, toolkit::Button{.caption = toolkit::RichText{localized(texts::CREATE_CAPTION)}
                                          .with_size(ACTION_BUTTON_TEXT_SIZE)
                                          .with_family(family(FAMILY_BUTTON))
                                          .with_color(accent),
                           .id = "create",
                           .frame = true,
                           .fill = toolkit::CLEAR,
                           .stroke = toolkit::Stroke{1.0f, accent},
                           .exact_size = toolkit::Vec2{w, ACTION_BUTTON_HEIGHT}});
  create.on_hover_text(localized(texts::CREATE_HOVER));
  if (create.clicked) {
    create_secret(app);
  }
  // Decided after the Create of this frame: the frame that makes a result already offers Copy.
  const bool copy_enabled = app.current_result && !app.params_changed;
  toolkit::Button copy = regular_button(localized(texts::COPY_CAPTION));
  copy.id = "copy";
  // Copy gets a minimum size rather than an exact one, so it may grow wider than w.
  copy.min_size = {w, ACTION_BUTTON_HEIGHT};
  // Copy is greyed out when there is no result, and while the shown result was made with earlier
  // settings, until Create runs again.
  toolkit::Response response = add_enabled_if(row, copy_enabled, copy);
  response.on_hover_text(localized(texts::COPY_HOVER));
  if (response.clicked) {
    copy_current(app, row.ctx());
  }
}

}  // namespace voran::ui
