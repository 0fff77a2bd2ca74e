#include "toolkit/painter.h"

#include <cmath>
#include <optional>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

namespace voran::toolkit {

namespace {

ImVec2 im(Vec2 point) {
  return {point.x, point.y};
}

ImDrawFlags corner_flags(CornerRadius radius) {
  return radius == CornerRadius{} ? ImDrawFlags_RoundCornersNone : ImDrawFlags_RoundCornersAll;
}

// ImGui rounds all corners alike; our styles use one radius for all four.
float one_radius(CornerRadius radius) {
  return std::max({radius.nw, radius.ne, radius.sw, radius.se});
}

class Clip {
 public:
  Clip(ImDrawList* list, Rect rect, bool within_window) : list_(list) {
    list_->PushClipRect(im(rect.min), im(rect.max), within_window);
  }
  ~Clip() { list_->PopClipRect(); }
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

 private:
  ImDrawList* list_;
};

// Nothing of `bounds` would show: ImGui clips shapes only when it rasterises them, so a shape
// outside the clip rectangle is still built vertex by vertex unless it is left out here.
bool outside(Rect bounds, Rect clip) {
  return bounds.max.x < clip.min.x || bounds.min.x > clip.max.x || bounds.max.y < clip.min.y ||
         bounds.min.y > clip.max.y;
}

// Float noise in a coordinate worked out from pixels (k / p, then · p again) must not tip a half
// pixel up for one box and down for its neighbour: a hair below a half counts as a half.
constexpr float SNAP_TOLERANCE = 1.0f / 256.0f;

// To the nearest pixel edge, halves upwards, back in points (the renderer scales by p).
float snapped(float points, float pixels_per_point) {
  return std::floor(points * pixels_per_point + 0.5f + SNAP_TOLERANCE) / pixels_per_point;
}

// ImGui's AddRect moves its corners half a point in, taking whole coordinates for pixel edges at
// one pixel per point; the inset of a round-cornered stroke takes that into account.
constexpr float IMGUI_PIXEL_CENTRE = 0.5f;

// The four corners of a filled rectangle in ImGui's PrimRect order.
constexpr int RECT_VERTICES = 4;
constexpr int RECT_INDICES = 6;

}  // namespace

Color32 Painter::faded(Color32 color) const {
  return opacity_ >= 1.0f ? color : color.gamma_multiply(opacity_);
}

void Painter::record(ShapeRecord shape) const {
  if (record_ != nullptr) {
    shape.clip = clip_rect_;
    record_->shapes.push_back(std::move(shape));
  }
}

Rect Painter::on_pixels(Rect rect) const {
  return {{snapped(rect.min.x, pixels_per_point_), snapped(rect.min.y, pixels_per_point_)},
          {snapped(rect.max.x, pixels_per_point_), snapped(rect.max.y, pixels_per_point_)}};
}

float Painter::stroke_thickness(float width) const {
  return std::max(1.0f, std::round(width * pixels_per_point_)) / pixels_per_point_;
}

void Painter::fill_box(Rect box, Color32 colour) const {
  if (outside(box, clip_rect_)) {
    return;
  }
  const Clip clip{list_, clip_rect_, within_window_clip_};
  // Square corners are one quad with no antialiased fringe: on whole pixels it covers exactly
  // the pixels inside, each at full strength.
  list_->AddRectFilled(im(box.min), im(box.max), to_imgui(colour));
}

void Painter::rect_filled(Rect rect, CornerRadius radius, Color32 fill) const {
  if (fill.a == 0) {
    return;
  }
  const Rect box = on_pixels(rect);
  if (radius == CornerRadius{}) {
    fill_box(box, faded(fill));
  } else if (!outside(box, clip_rect_)) {
    const Clip clip{list_, clip_rect_, within_window_clip_};
    list_->AddRectFilled(im(box.min), im(box.max), to_imgui(faded(fill)), one_radius(radius),
                         corner_flags(radius));
  }
  record({.type = ShapeType::FilledRect, .rect = rect, .color = faded(fill)});
}

void Painter::rect_stroke(Rect rect, CornerRadius radius, Stroke stroke) const {
  if (stroke.width <= 0.0f || stroke.color.a == 0) {
    return;
  }
  const Rect box = on_pixels(rect);
  const float thickness = stroke_thickness(stroke.width);
  const Color32 colour = faded(stroke.color);
  if (radius != CornerRadius{}) {
    // Round corners need ImGui's antialiased path; it is centred half the thickness inside the
    // box, so neighbours' borders never overlap.
    if (!outside(box, clip_rect_)) {
      const Clip clip{list_, clip_rect_, within_window_clip_};
      const float inset = thickness / 2.0f - IMGUI_PIXEL_CENTRE;
      list_->AddRect(ImVec2{box.min.x + inset, box.min.y + inset},
                     ImVec2{box.max.x - inset, box.max.y - inset}, to_imgui(colour),
                     one_radius(radius), corner_flags(radius), thickness);
    }
  } else if (box.width() <= 2.0f * thickness || box.height() <= 2.0f * thickness) {
    // No room for a hole: the stroke covers the whole box.
    fill_box(box, colour);
  } else {
    // Square corners: four bands inside the box that do not overlap (a translucent border stays
    // even at the corners), drawn as quads with no antialiased fringe to bleed past the edges.
    const float inner_top = box.min.y + thickness;
    const float inner_bottom = box.max.y - thickness;
    fill_box({box.min, {box.max.x, inner_top}}, colour);
    fill_box({{box.min.x, inner_bottom}, box.max}, colour);
    fill_box({{box.min.x, inner_top}, {box.min.x + thickness, inner_bottom}}, colour);
    fill_box({{box.max.x - thickness, inner_top}, {box.max.x, inner_bottom}}, colour);
  }
  record(
      {.type = ShapeType::RectStroke, .rect = rect, .color = colour, .stroke_width = stroke.width});
}

void Painter::line_segment(Vec2 from, Vec2 to, Stroke stroke) const {
  if (stroke.width <= 0.0f || stroke.color.a == 0) {
    return;
  }
  const Color32 colour = faded(stroke.color);
  if (from.x == to.x || from.y == to.y) {
    // Along an axis: a band of whole pixels centred on the segment, from end to end.
    const float thickness = stroke_thickness(stroke.width);
    const float half = thickness / 2.0f;
    if (from.y == to.y) {
      const float top = snapped(from.y - half, pixels_per_point_);
      fill_box({{snapped(std::min(from.x, to.x), pixels_per_point_), top},
                {snapped(std::max(from.x, to.x), pixels_per_point_), top + thickness}},
               colour);
    } else {
      const float left = snapped(from.x - half, pixels_per_point_);
      fill_box({{left, snapped(std::min(from.y, to.y), pixels_per_point_)},
                {left + thickness, snapped(std::max(from.y, to.y), pixels_per_point_)}},
               colour);
    }
  } else {
    const Rect bounds =
        expand(union_of(Rect{from, from}, Rect{to, to}), Margin::same(stroke.width));
    if (!outside(bounds, clip_rect_)) {
      const Clip clip{list_, clip_rect_, within_window_clip_};
      list_->AddLine(im(from), im(to), to_imgui(colour), stroke.width);
    }
  }
  record(
      {.type = ShapeType::Line, .rect = {from, to}, .color = colour, .stroke_width = stroke.width});
}

void Painter::galley(Vec2 origin, const Galley& galley) const {
  const bool shown = !outside(Rect::from_min_size(origin, galley.size), clip_rect_);
  std::optional<Clip> clip;
  if (shown) {
    clip.emplace(list_, clip_rect_, within_window_clip_);
  }
  for (const PlacedText& piece : galley.pieces) {
    if (piece.text.empty()) {
      continue;
    }
    if (shown) {
      list_->AddText(piece.font, piece.size, im(origin + piece.position),
                     to_imgui(faded(piece.color)), piece.text.data(),
                     piece.text.data() + piece.text.size());
    }
    if (record_ == nullptr) {
      continue;
    }
    record({.type = ShapeType::Text,
            .rect = Rect::from_min_size(origin + piece.position, piece.extent),
            .color = faded(piece.color),
            .text = std::string{piece.text}});
  }
}

void Painter::vertical_gradient(Rect rect, Color32 top, Color32 bottom) const {
  const Clip clip{list_, clip_rect_, within_window_clip_};
  const ImU32 upper = to_imgui(faded(top));
  const ImU32 lower = to_imgui(faded(bottom));
  const Rect box = on_pixels(rect);
  list_->AddRectFilledMultiColor(im(box.min), im(box.max), upper, upper, lower, lower);
}

ReservedRect Painter::reserve_rect() const {
  const Clip clip{list_, clip_rect_, within_window_clip_};
  const ReservedRect slot{static_cast<std::size_t>(list_->VtxBuffer.Size)};
  // An empty rectangle now; its corners are moved into place once the size is known.
  list_->PrimReserve(RECT_INDICES, RECT_VERTICES);
  list_->PrimRect({0.0f, 0.0f}, {0.0f, 0.0f}, 0);
  return slot;
}

void Painter::fill_reserved(ReservedRect slot, Rect rect, Color32 fill) const {
  const Rect clipped = on_pixels(intersection(rect, clip_rect_));
  ImDrawVert* vertices = list_->VtxBuffer.Data + slot.vertex_offset;
  const ImU32 colour = clipped.is_positive() ? to_imgui(faded(fill)) : 0;
  // Clipped here: the slot was reserved under the clip rectangle of its time, which may be wider.
  vertices[0].pos = im(clipped.min);
  vertices[1].pos = {clipped.max.x, clipped.min.y};
  vertices[2].pos = im(clipped.max);
  vertices[3].pos = {clipped.min.x, clipped.max.y};
  for (int corner = 0; corner < RECT_VERTICES; ++corner) {
    vertices[corner].col = colour;
  }
  if (fill.a != 0) {
    record({.type = ShapeType::FilledRect, .rect = rect, .color = faded(fill)});
  }
}

}  // namespace voran::toolkit
