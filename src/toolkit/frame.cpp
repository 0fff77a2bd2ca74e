#include "toolkit/frame.h"

#include "platform/fail_fast.h"

namespace voran::toolkit {

FramedContent begin_framed(Ui& ui, const Frame& frame) {
  platform::check(frame.corner_radius == CornerRadius{} && frame.shadow == Shadow{},
                  "a frame sized by its content has square corners and no shadow");
  // The fill goes under everything the content paints, though its size is known only after.
  const ReservedRect fill = ui.painter().reserve_rect();
  const Rect available = ui.available_rect();
  const Rect inner = shrink(shrink(available, frame.outer_margin), frame.inner_margin);
  return {ui.child(inner, ui.layout()), fill};
}

void end_framed(Ui& ui, const Frame& frame, FramedContent& framed) {
  // A content that used nothing still has its place: the frame is then only its margins.
  const Rect outline = expand(framed.content.min_rect(), frame.inner_margin);
  ui.painter().fill_reserved(framed.fill, outline, frame.fill);
  ui.painter().rect_stroke(outline, frame.corner_radius, frame.stroke);
  ui.end_child_rect(expand(outline, frame.outer_margin));
}

}  // namespace voran::toolkit
