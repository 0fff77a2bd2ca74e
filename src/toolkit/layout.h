// How a region places its items: the main direction, wrapping, and the alignment across it.
#pragma once

#include <cstdint>

#include "toolkit/geometry.h"

namespace voran::toolkit {

enum class Align : std::uint8_t { Min, Center, Max };
enum class Direction : std::uint8_t { LeftToRight, RightToLeft, TopDown };

struct Layout {
  Direction main_dir = Direction::TopDown;
  // A horizontal row continues on a new line when the width runs out.
  bool main_wrap = false;
  Align cross_align = Align::Min;
  // Items take the whole cross size (the width of a top-down region).
  bool cross_justify = false;

  static Layout top_down(Align align) { return {Direction::TopDown, false, align, false}; }
  static Layout left_to_right(Align align) { return {Direction::LeftToRight, false, align, false}; }
  static Layout right_to_left(Align align) { return {Direction::RightToLeft, false, align, false}; }
  Layout with_main_wrap(bool wrap) const {
    Layout layout = *this;
    layout.main_wrap = wrap;
    return layout;
  }
  Layout with_cross_justify(bool justify) const {
    Layout layout = *this;
    layout.cross_justify = justify;
    return layout;
  }

  bool is_horizontal() const { return main_dir != Direction::TopDown; }
};

// Places `size` inside `frame` by the alignment on each axis.
inline Rect align_size_within(Vec2 size, Rect frame, Align horizontal, Align vertical) {
  const auto place = [](float min, float max, float extent, Align align) {
    switch (align) {
      case Align::Min:
        return min;
      case Align::Center:
        return (min + max - extent) / 2.0f;
      case Align::Max:
        return max - extent;
    }
    return min;
  };
  const Vec2 origin{place(frame.min.x, frame.max.x, size.x, horizontal),
                    place(frame.min.y, frame.max.y, size.y, vertical)};
  return Rect::from_min_size(origin, size);
}

}  // namespace voran::toolkit
