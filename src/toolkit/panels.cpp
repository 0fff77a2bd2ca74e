#include "toolkit/panels.h"

namespace voran::toolkit {

Ui begin_panel(Ui& root, Rect strip, const Frame& frame, std::string_view id) {
  const Rect outer = shrink(strip, frame.outer_margin);
  root.painter().rect_filled(outer, frame.corner_radius, frame.fill);
  root.painter().rect_stroke(outer, frame.corner_radius, frame.stroke);
  Ui inner = root.child(shrink(outer, frame.inner_margin), Layout::top_down(Align::Min), id);
  // Each panel starts from the style in force, so a theme applied by an earlier panel of the
  // frame already shows in the later ones.
  inner.set_style(root.ctx().style());
  inner.set_background(frame.fill);
  Painter painter = inner.painter();
  painter.set_clip_rect(intersection(painter.clip_rect(), outer));
  inner.set_painter(painter);
  return inner;
}

void paint_separator(Ui& root, float y) {
  const Rect area = root.ctx().screen_rect();
  root.painter().line_segment({area.min.x, y}, {area.max.x, y},
                              root.visuals().widgets.noninteractive.bg_stroke);
}

}  // namespace voran::toolkit
