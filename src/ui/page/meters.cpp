/*
 * Paints two non-interactive bars straight onto the painter, each in a hover-only space as wide as
 * the available width.
 */
#include "ui/page/meters.h"

#include <algorithm>

namespace voran::ui {

void strength_meter(toolkit::Ui& ui, const generator::GeneratedSecret& result,
                    toolkit::Color32 accent) {
  const toolkit::Rect track =
      ui.allocate_response({ui.available_width(), STRENGTH_METER_HEIGHT}, toolkit::Sense::hover())
          .rect;
  const toolkit::Visuals& visuals = ui.visuals();
  ui.painter().rect_filled(track, {}, visuals.widgets.noninteractive.bg_stroke.color);
  // Example: 128 bits fills half the track. The min stops anything from 256 bits up from painting
  // past the right end.
  const double fraction = std::min(result.entropy_bits / STRENGTH_FULL_SCALE_BITS, 1.0);
  const float right = track.min.x + (track.max.x - track.min.x) * static_cast<float>(fraction);
  const toolkit::Color32 fill =
      result.entropy_bits < STRENGTH_WARN_BITS ? visuals.warn_fg_color : accent;
  ui.painter().rect_filled({track.min, {right, track.max.y}}, {}, fill);
}

void dashed_rule(toolkit::Ui& ui) {
  const toolkit::Rect rule =
      ui.allocate_response({ui.available_width(), DASHED_RULE_HEIGHT}, toolkit::Sense::hover())
          .rect;
  const float y = (rule.min.y + rule.max.y) / 2.0f;
  const toolkit::Stroke stroke = ui.visuals().widgets.noninteractive.bg_stroke;
  // Example: on a rule 10 points wide, dashes start at 0 and 7, and the min cuts the second one
  // from 11 to 10.
  for (float x = rule.min.x; x < rule.max.x; x += DASH_PERIOD) {
    ui.painter().line_segment({x, y}, {std::min(x + DASH_LENGTH, rule.max.x), y}, stroke);
  }
}

}  // namespace voran::ui
