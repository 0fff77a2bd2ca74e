// Small pieces several parts of the interface use: the two button builders, the section title,
// disabling one widget, and the thin scroll-bar look with its saved style.
#pragma once

#include <string_view>

#include "toolkit/scroll_area.h"
#include "toolkit/style_ref.h"
#include "toolkit/ui.h"
#include "toolkit/widgets.h"

namespace voran::ui {

inline constexpr float REGULAR_BUTTON_SIZE = 11.5f;
inline constexpr float SMALL_BUTTON_SIZE = 10.5f;
inline constexpr float SECTION_HEADER_SIZE = 10.5f;
// Between a thin-bar scroll area's content and its right edge, where the bar floats.
inline constexpr float THIN_BAR_CONTENT_MARGIN_RIGHT = 8.0f;

// A button, not yet placed: the caption at 11.5 points in the `button` family.
toolkit::Button regular_button(std::string_view text);
// The same at 10.5 points in the small form (not raised to the interaction height).
toolkit::Button small_button(std::string_view text);

// "› {title}" as a weak label at 10.5 points.
toolkit::Response section_header(toolkit::Ui& ui, std::string_view title);

// Adds `widget`; when `enabled` is false in an enabled region, only this widget is disabled.
template <class Widget>
toolkit::Response add_enabled_if(toolkit::Ui& ui, bool enabled, const Widget& widget) {
  if (enabled || !ui.is_enabled()) {
    return toolkit::add(ui, widget);
  }
  const toolkit::UiEnabledState saved = toolkit::save_ui_enabled_state(ui);
  ui.set_enabled(false);
  const toolkit::Response response = toolkit::add(ui, widget);
  toolkit::restore_ui_enabled_state(ui, saved);
  return response;
}

// The page's and the history's scroll-bar look, written into `style`: a 5-point floating bar that
// keeps its width, takes no layout space and has no margins, its handle idle in the hovered
// border colour, hovered in the weak text colour, dragged in the text colour (all read from the
// style before it changes).
void thin_scroll_bar(toolkit::Style& style);

// The content margin that goes with the thin bar.
inline constexpr toolkit::Margin THIN_BAR_CONTENT_MARGIN{
    .left = 0.0f, .right = THIN_BAR_CONTENT_MARGIN_RIGHT, .top = 0.0f, .bottom = 0.0f};

// Gives up a saved style reference whose scroll-area content was discarded without running.
inline void release_saved_style(toolkit::StyleRef& saved) {
  saved.reset();
}

// The content of a scroll area with the thin bar: it owns the style saved before the bar's look
// until it runs, and hands it to `body` (which puts it back into the content region); discarded
// unrun, it gives the style up.
template <class Body>
class SavedStyleContent {
 public:
  SavedStyleContent(toolkit::StyleRef saved, Body body)
      : saved_(std::move(saved)), body_(std::move(body)) {}
  SavedStyleContent(const SavedStyleContent&) = delete;
  SavedStyleContent& operator=(const SavedStyleContent&) = delete;
  ~SavedStyleContent() {
    if (saved_) {
      release_saved_style(saved_);
    }
  }

  void operator()(toolkit::Ui& content) { body_(std::move(saved_), content); }

 private:
  toolkit::StyleRef saved_;
  Body body_;
};

// The saved-style pattern: `area` shown in `ui` with the thin bar and its content margin, its
// content `body(saved style, content region)` drawn with the style as it was before.
template <class Body>
void show_with_thin_bar(toolkit::Ui& ui, toolkit::ScrollArea& area, Body body) {
  toolkit::StyleRef saved = ui.style_ref();
  thin_scroll_bar(ui.style_mut());
  area.content_margin = THIN_BAR_CONTENT_MARGIN;
  toolkit::show(ui, area, SavedStyleContent{std::move(saved), std::move(body)});
}

}  // namespace voran::ui
