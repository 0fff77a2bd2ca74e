/*
 * Lays out the page in a centred column no wider than PAGE_MAX_WIDTH, inside a scroll area whose
 * height is floored to whole device pixels. The scroll bar's thin look is set only in a nested
 * scope. page_ui first restores the style saved before that look, then draws every section
 * top-down in a fixed order, from the banner to the history. The result section depends on whether
 * a current result exists. The settings are bracketed by a parameter snapshot so that changes they
 * make are noticed in the same frame.
 */
#include "ui/page/page.h"

#include <cmath>
#include <utility>

#include "toolkit/frame.h"
#include "toolkit/scroll_area.h"
#include "toolkit/style_ref.h"
#include "toolkit/widgets.h"
#include "ui/language.h"
#include "ui/page/banner.h"
#include "ui/page/history.h"
#include "ui/page/meters.h"
#include "ui/page/parameters.h"
#include "ui/page/result_controls.h"
#include "ui/page/result_view.h"
#include "ui/page/settings.h"
#include "ui/style/palette.h"
#include "ui/text_template.h"
#include "ui/texts.h"
#include "ui/widgets/shared_widgets.h"

namespace voran::ui {

namespace {

constexpr float GAP_AFTER_TAGLINE = 10.0f;
constexpr float GAP_AFTER_KINDS = 10.0f;
constexpr float GAP_AFTER_RESULT = 4.0f;
constexpr float GAP_AFTER_ACTIONS = 12.0f;
constexpr float GAP_AFTER_RULE = 8.0f;
constexpr float GAP_AFTER_SETTINGS = 4.0f;
constexpr int KIND_BUTTONS_PER_ROW = 5;
constexpr float RESULT_BOX_MARGIN = 12.0f;
constexpr float HIDDEN_INSERTED_NOTE_SIZE = 11.0f;

void result_box_ui(App& app, toolkit::Ui& ui) {
  const toolkit::Visuals& visuals = ui.visuals();
  const toolkit::Frame box{.inner_margin = toolkit::Margin::same(RESULT_BOX_MARGIN),
                           .fill = visuals.extreme_bg_color,
                           .stroke = visuals.widgets.noninteractive.bg_stroke};
  toolkit::show(ui, box, [&](toolkit::Ui& content) { result_view_ui(app, content); });
}

void hidden_inserted_note(const generator::GeneratedSecret& result, toolkit::Ui& ui) {
  const std::string note =
      fill_count(localized(texts::HIDDEN_INSERTED_NOTE), result.hidden_inserted);
  toolkit::label(ui, toolkit::RichText{note}
                         .with_size(HIDDEN_INSERTED_NOTE_SIZE)
                         .with_color(ui.visuals().warn_fg_color));
}

// The page, every frame, in its order.
void page_ui(toolkit::StyleRef saved_page_style, float h, App& app, toolkit::Ui& ui) {
  ui.set_style(std::move(saved_page_style));
  // This is the bottom of the first screenful, which the history list uses to fit its height above
  // it.
  const float view_bottom = ui.max_rect().min.y + h;
  const bool dark_theme = app.dark_theme;
  const toolkit::Color32 accent_colour = accent(dark_theme);

  banner(ui);
  ui.vertical_centered([&](toolkit::Ui& centred) { tagline_ui(dark_theme, centred); });
  ui.add_space(GAP_AFTER_TAGLINE);

  const float spacing_x = ui.style().spacing.item_spacing.x;
  // Five buttons and four gaps fill the row. Example: 500 points at 8-point spacing gives (500 −
  // 32) / 5 = 93.6 points per button.
  const float bw = (ui.available_width() - (KIND_BUTTONS_PER_ROW - 1) * spacing_x) /
                   static_cast<float>(KIND_BUTTONS_PER_ROW);
  ui.horizontal([&](toolkit::Ui& row) { kind_selector_ui(app, bw, row); });
  ui.add_space(GAP_AFTER_KINDS);

  ui.horizontal(
      [&](toolkit::Ui& row) { result_heading_ui(app.value_hidden, app.params_changed, row); });
  result_box_ui(app, ui);
  // The information, meter and note appear only with a result. The box itself is drawn either way.
  if (app.current_result) {
    const generator::GeneratedSecret& result = *app.current_result;
    ui.horizontal_wrapped([&](toolkit::Ui& row) { result_info_ui(result, accent_colour, row); });
    strength_meter(ui, result, accent_colour);
    if (result.hidden_inserted > 0) {
      hidden_inserted_note(result, ui);
    }
  }
  ui.add_space(GAP_AFTER_RESULT);
  ui.horizontal([&](toolkit::Ui& row) { action_buttons_ui(accent_colour, app, row); });
  ui.add_space(GAP_AFTER_ACTIONS);
  dashed_rule(ui);
  ui.add_space(GAP_AFTER_RULE);

  // Taken right before the settings and compared right after, so only their controls' changes this
  // frame count.
  const ParameterSnapshot before = parameter_snapshot(app);
  settings_ui(app, ui);
  detect_parameter_change(app, before);
  ui.add_space(GAP_AFTER_SETTINGS);

  // The history comes last so that it can take the room left down to view_bottom.
  history_section_ui(app, view_bottom, ui);
}

// The thin bar on the area; the page drawn in it with the style saved before the bar's look.
void page_scroll_ui(toolkit::ScrollArea& area, float h, App& app, toolkit::Ui& ui) {
  show_with_thin_bar(ui, area, [&](toolkit::StyleRef saved, toolkit::Ui& content) {
    page_ui(std::move(saved), h, app, content);
  });
}

// The column of width `w`.
void column_ui(float w, App& app, toolkit::Ui& ui) {
  ui.allocate_ui_with_layout({w, ui.available_height()},
                             toolkit::Layout::top_down(toolkit::Align::Min),
                             [&](toolkit::Ui& column) { main_scroll_ui(app, column); });
}

}  // namespace

float page_view_height(float available_height, float pixels_per_point) {
  // Example: 600.7 points at 2 pixels per point floors 1201.4 to 1201 pixels, which is 600.5
  // points.
  return std::floor(available_height * pixels_per_point) / pixels_per_point;
}

void central_column_ui(App& app, toolkit::Ui& ui) {
  // Narrower windows give the column their whole width.
  const float w = std::min(ui.available_width(), PAGE_MAX_WIDTH);
  ui.vertical_centered([&](toolkit::Ui& centred) { column_ui(w, app, centred); });
}

void main_scroll_ui(App& app, toolkit::Ui& ui) {
  const float h = page_view_height(ui.available_height(), ui.ctx().pixels_per_point());
  toolkit::ScrollArea area{.id_source = PAGE_SCROLL_ID,
                           .max_size = {toolkit::UNBOUNDED, h},
                           .auto_shrink_x = false,
                           .auto_shrink_y = true};
  // The bar's look changes only this nested region's style.
  ui.scope([&](toolkit::Ui& nested) { page_scroll_ui(area, h, app, nested); });
}

}  // namespace voran::ui
