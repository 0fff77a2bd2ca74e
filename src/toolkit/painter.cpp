#include "toolkit/painter.h"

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
  Clip(ImDrawList* list, Rect rect) : list_(list) {
    list_->PushClipRect(im(rect.min), im(rect.max), true);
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

// The four corners of a filled rectangle in ImGui's PrimRect order.
constexpr int RECT_VERTICES = 4;
constexpr int RECT_INDICES = 6;

}  // namespace

Color32 Painter::faded(Color32 color) const {
  return opacity_ >= 1.0f ? color : color.gamma_multiply(opacity_);
}

void Painter::record(ShapeRecord shape) const {
  if (record_ != nullptr) {
    record_->shapes.push_back(std::move(shape));
  }
}

void Painter::rect_filled(Rect rect, CornerRadius radius, Color32 fill) const {
  if (fill.a == 0) {
    return;
  }
  if (outside(rect, clip_rect_)) {
    record({.type = ShapeType::FilledRect, .rect = rect, .color = faded(fill)});
    return;
  }
  const Clip clip{list_, clip_rect_};
  list_->AddRectFilled(im(rect.min), im(rect.max), to_imgui(faded(fill)), one_radius(radius),
                       corner_flags(radius));
  record({.type = ShapeType::FilledRect, .rect = rect, .color = faded(fill)});
}

void Painter::rect_stroke(Rect rect, CornerRadius radius, Stroke stroke) const {
  if (stroke.width <= 0.0f || stroke.color.a == 0) {
    return;
  }
  if (!outside(rect, clip_rect_)) {
    const Clip clip{list_, clip_rect_};
    // The stroke lies inside the rectangle, so neighbours' borders never overlap.
    const float inset = stroke.width / 2.0f;
    list_->AddRect(ImVec2{rect.min.x + inset, rect.min.y + inset},
                   ImVec2{rect.max.x - inset, rect.max.y - inset}, to_imgui(faded(stroke.color)),
                   one_radius(radius), corner_flags(radius), stroke.width);
  }
  record({.type = ShapeType::RectStroke,
          .rect = rect,
          .color = faded(stroke.color),
          .stroke_width = stroke.width});
}

void Painter::line_segment(Vec2 from, Vec2 to, Stroke stroke) const {
  if (stroke.width <= 0.0f || stroke.color.a == 0) {
    return;
  }
  const Rect bounds = expand(union_of(Rect{from, from}, Rect{to, to}), Margin::same(stroke.width));
  if (!outside(bounds, clip_rect_)) {
    const Clip clip{list_, clip_rect_};
    list_->AddLine(im(from), im(to), to_imgui(faded(stroke.color)), stroke.width);
  }
  record({.type = ShapeType::Line,
          .rect = {from, to},
          .color = faded(stroke.color),
          .stroke_width = stroke.width});
}

void Painter::galley(Vec2 origin, const Galley& galley) const {
  const bool shown = !outside(Rect::from_min_size(origin, galley.size), clip_rect_);
  std::optional<Clip> clip;
  if (shown) {
    clip.emplace(list_, clip_rect_);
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
  const Clip clip{list_, clip_rect_};
  const ImU32 upper = to_imgui(faded(top));
  const ImU32 lower = to_imgui(faded(bottom));
  list_->AddRectFilledMultiColor(im(rect.min), im(rect.max), upper, upper, lower, lower);
}

ReservedRect Painter::reserve_rect() const {
  const Clip clip{list_, clip_rect_};
  const ReservedRect slot{static_cast<std::size_t>(list_->VtxBuffer.Size)};
  // An empty rectangle now; its corners are moved into place once the size is known.
  list_->PrimReserve(RECT_INDICES, RECT_VERTICES);
  list_->PrimRect({0.0f, 0.0f}, {0.0f, 0.0f}, 0);
  return slot;
}

void Painter::fill_reserved(ReservedRect slot, Rect rect, Color32 fill) const {
  const Rect clipped = intersection(rect, clip_rect_);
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
