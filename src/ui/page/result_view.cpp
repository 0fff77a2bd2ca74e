#include "ui/page/result_view.h"

#include <algorithm>

#include "generator/shared_secret.h"
#include "toolkit/scroll_area.h"
#include "toolkit/widgets.h"
#include "ui/language.h"
#include "ui/page/noise_mask.h"
#include "ui/style/font_roles.h"
#include "ui/texts.h"

namespace voran::ui {

namespace {

// The body of the scroll area: the whole stored text, zero-width characters included.
void secret_text_ui(const generator::SecretRef& current_result, toolkit::Ui& ui) {
  const std::string_view text =
      current_result ? current_result->text.view() : localized(texts::SECRET_NOT_CREATED);
  toolkit::label(ui, toolkit::RichText{text}
                         .with_size(SECRET_TEXT_SIZE)
                         .with_family(family(FAMILY_FIELD))
                         .with_color(toolkit::text_color(ui.visuals())));
}

}  // namespace

void result_view_ui(App& app, toolkit::Ui& ui) {
  ui.set_min_size({std::max(ui.available_width(), 0.0f), RESULT_MIN_HEIGHT});
  // With no result there is nothing to mask: the box says so even while masking is on.
  if (app.value_hidden && app.current_result) {
    noise_mask_ui(app, ui);
    return;
  }
  const toolkit::ScrollArea area{.id_source = SECRET_SCROLL_ID,
                                 .max_size = {toolkit::UNBOUNDED, SECRET_SCROLL_MAX_HEIGHT},
                                 .auto_shrink_x = false,
                                 .auto_shrink_y = true};
  toolkit::show(ui, area,
                [&](toolkit::Ui& content) { secret_text_ui(app.current_result, content); });
}

}  // namespace voran::ui
