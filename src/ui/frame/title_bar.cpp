/*
 * Draws the custom title bar in one left-to-right row: a drag area carrying the painted title,
 * then the language, theme, minimise, maximise and close buttons. The buttons only change App
 * fields or send window commands through the context; the drag area starts a system move on a drag
 * and toggles maximise on a double click, sharing toggle_maximized with the maximise button so
 * both keep app.maximized in step with the command sent.
 */
#include "ui/frame/title_bar.h"

#include "toolkit/text_layout.h"
#include "toolkit/widgets.h"
#include "ui/language.h"
#include "ui/language_switch.h"
#include "ui/style/font_roles.h"
#include "ui/style/theme.h"
#include "ui/texts.h"
#include "ui/widgets/shared_widgets.h"

namespace voran::ui {

namespace {

// Maximises a restored window and restores a maximised one; the window's own report wins over
// the remembered state.
void toggle_maximized(App& app, toolkit::Context& context) {
  // When the window gives no report, the remembered app.maximized stands in, so the toggle still
  // alternates.
  const bool maximized = context.maximized().value_or(app.maximized);
  app.maximized = !maximized;
  context.send_command(toolkit::command::SetMaximized{!maximized});
}

bool title_button(toolkit::Ui& row, std::string_view id, std::string_view caption,
                  toolkit::Vec2 size, const Text& tooltip) {
  // Starts from the shared regular button, then drops its frame and fixes its size, so each title
  // button takes exactly the width drag_area_width leaves for it.
  toolkit::Button button = regular_button(caption);
  button.id = id;
  button.frame = false;
  button.exact_size = size;
  toolkit::Response response = toolkit::add(row, button);
  response.on_hover_text(localized(tooltip));
  return response.clicked;
}

void drag_area_ui(App& app, toolkit::Ui& row) {
  toolkit::Context& context = row.ctx();
  // With 400 available the area takes 400 - 34 - 54 - 102 = 210; with 150 the sum is -40 and the
  // minimum of 20 applies.
  const toolkit::Response area =
      row.allocate_response({drag_area_width(row.available_width()), TITLE_BAR_HEIGHT},
                            toolkit::Sense::click_and_drag(), "drag");
  const toolkit::Galley title =
      toolkit::layout_text(context, {.runs = {{texts::TITLE_TEXT,
                                               {TITLE_TEXT_SIZE, family(FAMILY_TITLE)},
                                               toolkit::weak_text_color(row.visuals())}}});
  // The title starts at the area's left edge and is centred vertically by half the laid-out text
  // height.
  const toolkit::Vec2 origin{area.rect.min.x, area.rect.center().y - title.size.y / 2.0f};
  row.painter().galley(origin, title);
  toolkit::record_widget(row,
                         {.type = toolkit::WidgetType::Area,
                          .id = area.id,
                          .interactive = area.interactive,
                          .rect = area.rect,
                          .hovered = area.hovered,
                          .pressed = area.pressed_down},
                         "drag");
  // This record repeats the text, colour and font given to layout_text above; changing one without
  // the other makes them disagree.
  toolkit::record_widget(row, {.type = toolkit::WidgetType::PaintedText,
                               .text = std::string{texts::TITLE_TEXT},
                               .shown_text = std::string{texts::TITLE_TEXT},
                               .rect = toolkit::Rect::from_min_size(origin, title.size),
                               .text_color = toolkit::weak_text_color(row.visuals()),
                               .font = {TITLE_TEXT_SIZE, family(FAMILY_TITLE)}});
  // When a frame reports both a double click and a drag start, the double click wins and no move
  // begins.
  if (area.double_clicked) {
    toggle_maximized(app, context);
  } else if (area.drag_started) {
    context.send_command(toolkit::command::BeginMove{});
  }
}

void title_bar_row_ui(App& app, toolkit::Ui& row) {
  toolkit::Context& context = row.ctx();
  // Every id added in this row is scoped under "title", which keeps these short ids apart from the
  // same words used elsewhere.
  const toolkit::IdScope scope{row, "title"};
  // The pieces sit flush.
  row.spacing_mut().item_spacing.x = 0.0f;
  drag_area_ui(app, row);

  // The caption is chosen from the language in force before the button below can switch it.
  const std::string_view language = ui_language == UiLanguage::English
                                        ? texts::LANGUAGE_BUTTON_IN_ENGLISH
                                        : texts::LANGUAGE_BUTTON_IN_RUSSIAN;
  if (title_button(row, "language", language, LANGUAGE_BUTTON_SIZE, texts::LANGUAGE_TOOLTIP)) {
    switch_language(app, context);
  }
  const Text& theme =
      app.dark_theme ? texts::THEME_BUTTON_WHILE_DARK : texts::THEME_BUTTON_WHILE_LIGHT;
  // The caption is picked from the theme before the click is handled, so a click changes it only
  // when the row is drawn again.
  if (title_button(row, "theme", localized(theme), THEME_BUTTON_SIZE, texts::THEME_TOOLTIP)) {
    toggle_theme(app, context);
  }
  if (title_button(row, "minimise", texts::MINIMIZE_SYMBOL, WINDOW_BUTTON_SIZE,
                   texts::MINIMIZE_TOOLTIP)) {
    context.send_command(toolkit::command::Minimize{});
  }
  if (title_button(row, "maximise", texts::MAXIMIZE_SYMBOL, WINDOW_BUTTON_SIZE,
                   texts::MAXIMIZE_TOOLTIP)) {
    toggle_maximized(app, context);
  }
  if (title_button(row, "close", texts::CLOSE_SYMBOL, WINDOW_BUTTON_SIZE, texts::CLOSE_TOOLTIP)) {
    context.send_command(toolkit::command::Close{});
  }
}

}  // namespace

void title_bar_ui(App& app, toolkit::Ui& ui) {
  ui.with_layout(toolkit::Layout::left_to_right(toolkit::Align::Center),
                 [&](toolkit::Ui& row) { title_bar_row_ui(app, row); });
}

// The flag is flipped first so apply_theme receives the new theme; app_ui holds its own reference
// to the previous style while this replaces it.
void toggle_theme(App& app, toolkit::Context& context) {
  app.dark_theme = !app.dark_theme;
  apply_theme(context, app.dark_theme);
}

}  // namespace voran::ui
