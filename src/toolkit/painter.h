// Drawing into a region's layer, clipped to its clip rectangle, faded when the region is
// disabled.
#pragma once

#include "toolkit/color.h"
#include "toolkit/geometry.h"
#include "toolkit/style.h"
#include "toolkit/text_layout.h"

struct ImDrawList;

namespace voran::toolkit {

class Painter {
 public:
  Painter(ImDrawList* list, Rect clip_rect) : list_(list), clip_rect_(clip_rect) {}

  Rect clip_rect() const { return clip_rect_; }
  void set_clip_rect(Rect clip_rect) { clip_rect_ = clip_rect; }
  // 1 draws as given; less fades every colour (the disabled look).
  float opacity() const { return opacity_; }
  void set_opacity(float opacity) { opacity_ = opacity; }
  ImDrawList* draw_list() const { return list_; }

  void rect_filled(Rect rect, CornerRadius radius, Color32 fill) const;
  void rect_stroke(Rect rect, CornerRadius radius, Stroke stroke) const;
  void line_segment(Vec2 from, Vec2 to, Stroke stroke) const;
  // A laid-out text block with its top-left corner at `origin`.
  void galley(Vec2 origin, const Galley& galley) const;
  // A band from `edge_color` at one edge to transparent at the other (the scroll fade).
  void vertical_gradient(Rect rect, Color32 top, Color32 bottom) const;

  Color32 faded(Color32 color) const;

 private:
  ImDrawList* list_;
  Rect clip_rect_;
  float opacity_ = 1.0f;
};

}  // namespace voran::toolkit
