/*
 * Builds button captions and section titles at fixed sizes, the captions in the button family, and
 * writes the thin scroll-bar look into a style.
 */
#include "ui/widgets/shared_widgets.h"

#include <string>

#include "ui/style/font_roles.h"

namespace voran::ui {

namespace {

// U+203A and a space before the title.
constexpr std::string_view SECTION_MARK = "\u203A ";

// Size and family are set on the rich text itself, so the caption does not depend on the ui's
// current text styles.
toolkit::RichText button_caption(std::string_view text, float size) {
  return toolkit::RichText{text}.with_size(size).with_family(family(FAMILY_BUTTON));
}

}  // namespace

toolkit::Button regular_button(std::string_view text) {
  return {.caption = button_caption(text, REGULAR_BUTTON_SIZE)};
}

toolkit::Button small_button(std::string_view text) {
  return {.caption = button_caption(text, SMALL_BUTTON_SIZE), .small = true};
}

toolkit::Response section_header(toolkit::Ui& ui, std::string_view title) {
  // Built as a std::string, because the mark and the title are two separate views that must be
  // joined.
  std::string text{SECTION_MARK};
  text += title;
  return toolkit::label(ui, toolkit::RichText{text}.with_size(SECTION_HEADER_SIZE).as_weak());
}

void thin_scroll_bar(toolkit::Style& style) {
  toolkit::Visuals& visuals = style.visuals;
  const toolkit::Color32 idle = visuals.widgets.hovered.bg_stroke.color;
  const toolkit::Color32 hovered = toolkit::weak_text_color(visuals);
  const toolkit::Color32 dragged = toolkit::text_color(visuals);
  toolkit::ScrollStyle& scroll = style.spacing.scroll;
  // A floating bar whose floating width equals bar_width and which has no allocated width. It
  // stays 5 points wide and lies over the content, so THIN_BAR_CONTENT_MARGIN leaves room for it
  // on the right.
  scroll.floating = true;
  scroll.bar_width = 5.0f;
  scroll.floating_width = 5.0f;
  scroll.floating_allocated_width = 0.0f;
  scroll.bar_inner_margin = 0.0f;
  scroll.bar_outer_margin = 0.0f;
  // The three widget foreground strokes are the handle's colours, taken from the values read
  // above.
  visuals.widgets.inactive.fg_stroke.color = idle;
  visuals.widgets.hovered.fg_stroke.color = hovered;
  visuals.widgets.active.fg_stroke.color = dragged;
}

}  // namespace voran::ui
