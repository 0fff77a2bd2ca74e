#include "ui/page/escaped_view.h"

#include "toolkit/scroll_area.h"
#include "toolkit/widgets.h"
#include "ui/language.h"
#include "ui/texts.h"

namespace voran::ui {

namespace {

// The escaped form as one wrapped, unselectable monospace label; it shows the secret's own
// buffer, never a copy.
void escaped_text_label(const generator::SecretText& escaped_value, toolkit::Ui& ui) {
  toolkit::add(ui, toolkit::Label{.text = toolkit::RichText{escaped_value.view()}
                                              .with_text_style(toolkit::TextStyle::Monospace)
                                              .with_size(ESCAPED_TEXT_SIZE)
                                              .with_color(toolkit::text_color(ui.visuals())),
                                  .wrap = toolkit::TextWrap::Wrap,
                                  .selectable = false});
}

}  // namespace

void escaped_view_ui(const generator::SecretText& escaped_value, bool value_hidden,
                     toolkit::Ui& ui) {
  // The mask over the result would be pointless if the secret showed here.
  if (value_hidden) {
    toolkit::label(ui, toolkit::RichText{localized(texts::ESCAPED_VIEW_MASKED)}.as_weak());
    return;
  }
  const toolkit::ScrollArea area{.id_source = ESCAPED_SCROLL_ID,
                                 .max_size = {toolkit::UNBOUNDED, ESCAPED_SCROLL_MAX_HEIGHT},
                                 .auto_shrink_x = true,
                                 .auto_shrink_y = true};
  toolkit::show(ui, area,
                [&](toolkit::Ui& content) { escaped_text_label(escaped_value, content); });
}

}  // namespace voran::ui
