// Drawing into a region's layer, clipped to its clip rectangle, faded when the region is
// disabled. Boxes and axis-aligned strokes land on whole device pixels, so a 1-point border is a
// crisp line of its colour, never two half-strength pixels; the layout's own figures stay as they
// are. When the frame is being recorded, every shape is written down as laid out.
#pragma once

#include <cstddef>

#include "toolkit/color.h"
#include "toolkit/frame_record.h"
#include "toolkit/geometry.h"
#include "toolkit/style.h"
#include "toolkit/text_layout.h"

struct ImDrawList;

namespace voran::toolkit {

// A place in the draw order kept for a filled rectangle whose size is known only later (a frame
// sized by its content): it is drawn under what is painted after it was reserved.
struct ReservedRect {
  std::size_t vertex_offset = 0;
};

class Painter {
 public:
  Painter(ImDrawList* list, Rect clip_rect, float pixels_per_point, FrameRecord* record = nullptr)
      : list_(list), clip_rect_(clip_rect), pixels_per_point_(pixels_per_point), record_(record) {}

  Rect clip_rect() const { return clip_rect_; }
  void set_clip_rect(Rect clip_rect) { clip_rect_ = clip_rect; }
  // The same painter clipped to `clip` alone, which may reach past the clip rectangle of the
  // window it draws in (a focus mark around a control at the edge of a scroll area).
  Painter beyond_clip(Rect clip) const {
    Painter painter = *this;
    painter.clip_rect_ = clip;
    painter.within_window_clip_ = false;
    return painter;
  }
  // 1 draws as given; less fades every colour (the disabled look).
  float opacity() const { return opacity_; }
  void set_opacity(float opacity) { opacity_ = opacity; }
  ImDrawList* draw_list() const { return list_; }

  // Edges go to the nearest pixel edge; a stroke lies inside the rectangle, round(width · pixels
  // per point) whole pixels thick (at least one), so the fill and stroke of one box agree.
  void rect_filled(Rect rect, CornerRadius radius, Color32 fill) const;
  void rect_stroke(Rect rect, CornerRadius radius, Stroke stroke) const;
  // A horizontal or vertical segment is a band of whole pixels centred on it; others are drawn
  // as given, antialiased.
  void line_segment(Vec2 from, Vec2 to, Stroke stroke) const;
  // A laid-out text block with its top-left corner at `origin`.
  void galley(Vec2 origin, const Galley& galley) const;
  // A band from `edge_color` at one edge to transparent at the other (the scroll fade).
  void vertical_gradient(Rect rect, Color32 top, Color32 bottom) const;

  // Square corners only.
  ReservedRect reserve_rect() const;
  void fill_reserved(ReservedRect slot, Rect rect, Color32 fill) const;

  Color32 faded(Color32 color) const;

 private:
  void record(ShapeRecord shape) const;
  // `rect` with its edges on the nearest pixel edges, in points.
  Rect on_pixels(Rect rect) const;
  // A stroke's whole pixels, in points.
  float stroke_thickness(float width) const;
  // A square-cornered filled rectangle already on the pixel grid, clipped.
  void fill_box(Rect box, Color32 colour) const;

  ImDrawList* list_;
  Rect clip_rect_;
  float pixels_per_point_;
  FrameRecord* record_;
  float opacity_ = 1.0f;
  // The clip rectangle is narrowed to the window's own.
  bool within_window_clip_ = true;
};

}  // namespace voran::toolkit
