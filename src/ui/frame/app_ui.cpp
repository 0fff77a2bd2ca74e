#include "ui/frame/app_ui.h"

#include "toolkit/panels.h"
#include "ui/actions.h"
#include "ui/frame/footer.h"
#include "ui/frame/resize_band.h"
#include "ui/frame/title_bar.h"
#include "ui/page/page.h"

namespace voran::ui {

namespace {

constexpr toolkit::Margin TITLE_BAR_MARGIN{
    .left = 14.0f, .right = 14.0f, .top = 0.0f, .bottom = 0.0f};
constexpr toolkit::Margin FOOTER_MARGIN{.left = 22.0f, .right = 22.0f, .top = 8.0f, .bottom = 8.0f};
constexpr toolkit::Margin PAGE_MARGIN{.left = 22.0f, .right = 22.0f, .top = 12.0f, .bottom = 12.0f};
constexpr float FOOTER_MIN_HEIGHT = 20.0f;

// What the shortcuts leave for after the page.
struct AfterPage {
  bool create = false;
  bool copy = false;
};

// Every press of a shortcut in this frame counts as one. A Create while a number is being typed
// must use it, as the Create button does (its press ends the edit first): the shortcut ends the
// edit here, but the field takes the typed value only when the page draws it, and the page then
// keeps the settings consistent (the minimum digits follow a shorter length). So that Create,
// and a Copy of the same frame behind it, wait until the page has been drawn; the new result
// shows from the next frame, which follows any frame that handled a key.
AfterPage shortcuts(App& app, toolkit::Context& context) {
  AfterPage after;
  if (context.consume_key({.ctrl = true}, toolkit::Key::Enter) > 0) {
    if (context.end_text_edit()) {
      after.create = true;
    } else {
      create_secret(app);
    }
  }
  if (context.consume_key({.ctrl = true, .shift = true}, toolkit::Key::C) > 0) {
    if (after.create) {
      after.copy = true;
    } else {
      copy_current(app, context);
    }
  }
  return after;
}

// The band's zone under the pointer; none while the window reports that it is maximised.
std::optional<ResizeZone> band_zone(const toolkit::Context& context) {
  if (context.maximized().value_or(false)) {
    return std::nullopt;
  }
  const std::optional<toolkit::Vec2> pointer = context.pointer_position();
  if (!pointer) {
    return std::nullopt;
  }
  return resize_zone(context.screen_rect(), *pointer);
}

void resize_band(toolkit::Context& context, const std::optional<ResizeZone>& zone) {
  if (!zone) {
    return;
  }
  context.set_cursor(zone->cursor);
  if (context.primary_pressed()) {
    context.send_command(toolkit::command::BeginResize{zone->edge});
  }
}

}  // namespace

void app_ui(App& app, toolkit::Ui& root, toolkit::Context& context) {
  const AfterPage after = shortcuts(app, context);
  // The title-bar buttons reach into the top band: a press that starts a resize is taken from
  // the widgets before any is drawn, so none of them sees it go down or, once the system's
  // resize ends, come up.
  const std::optional<ResizeZone> zone = band_zone(context);
  if (zone && context.primary_pressed()) {
    context.claim_primary_press();
  }
  // Held while it is read: the title bar's theme button can replace the style in force.
  const toolkit::StyleRef title_style = context.style();
  toolkit::top_panel(root, "titlebar",
                     {.default_height = TITLE_BAR_HEIGHT,
                      .min_height = TITLE_BAR_HEIGHT,
                      .max_height = TITLE_BAR_HEIGHT},
                     {.inner_margin = TITLE_BAR_MARGIN, .fill = title_style->visuals.window_fill},
                     [&](toolkit::Ui& ui) { title_bar_ui(app, ui); });
  const std::string status_before = app.status;
  // The footer's fill follows the theme in force when it is drawn.
  toolkit::bottom_panel(
      root, "footer", {.default_height = FOOTER_MIN_HEIGHT, .min_height = FOOTER_MIN_HEIGHT},
      {.inner_margin = FOOTER_MARGIN, .fill = context.style()->visuals.window_fill},
      [&](toolkit::Ui& ui) {
        footer_ui(app.dark_theme, app.status, app.status_is_error, app.services.desktop, ui);
      });
  toolkit::central_panel(root,
                         {.inner_margin = PAGE_MARGIN, .fill = context.style()->visuals.panel_fill},
                         [&](toolkit::Ui& ui) { central_column_ui(app, ui); });
  if (after.create) {
    create_secret(app);
  }
  if (after.copy) {
    copy_current(app, context);
  }
  if (app.status != status_before) {
    // Set after the footer was drawn: it shows from the next frame.
    context.request_repaint();
  }
  resize_band(context, zone);
}

}  // namespace voran::ui
