/*
 * Paints the faded text banner centred in a reserved full-width strip, and draws the tagline as an
 * ordinary label in the theme's accent.
 */
#include "ui/page/banner.h"

#include "toolkit/text_layout.h"
#include "toolkit/widgets.h"
#include "ui/language.h"
#include "ui/style/font_roles.h"
#include "ui/style/palette.h"
#include "ui/texts.h"

namespace voran::ui {

void banner(toolkit::Ui& ui) {
  const toolkit::Color32 colour = toolkit::text_color(ui.visuals()).gamma_multiply(BANNER_FADE);
  const toolkit::Galley block = toolkit::layout_text(
      ui.ctx(), {.runs = {{BANNER, {BANNER_TEXT_SIZE, family(FAMILY_FIELD)}, colour}}});
  const toolkit::Vec2 size = toolkit::rect_size(block);
  const toolkit::Rect reserved =
      ui.allocate_response({ui.available_width(), size.y + BANNER_EXTRA_HEIGHT},
                           toolkit::Sense::hover())
          .rect;
  // The block's left edge sits half its width left of the strip's centre: a strip from 0 to 400
  // and a 300-wide block give x = 50.
  ui.painter().galley({(reserved.min.x + reserved.max.x) / 2.0f - size.x / 2.0f, reserved.min.y},
                      block);
}

void tagline_ui(bool dark_theme, toolkit::Ui& ui) {
  toolkit::label(ui, toolkit::RichText{localized(texts::TAGLINE)}
                         .with_size(TAGLINE_TEXT_SIZE)
                         .with_color(accent(dark_theme)));
}

}  // namespace voran::ui
