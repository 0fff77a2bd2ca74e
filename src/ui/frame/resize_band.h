// The window has no system frame, so its outermost points resize it: the edge or corner under
// the pointer, with the matching cursor.
#pragma once

#include <optional>

#include "toolkit/geometry.h"
#include "toolkit/window_command.h"

namespace voran::ui {

inline constexpr float RESIZE_BORDER = 5.0f;

struct ResizeZone {
  toolkit::ResizeEdge edge;
  toolkit::CursorIcon cursor;

  friend bool operator==(const ResizeZone&, const ResizeZone&) = default;
};

// The zone of `pointer` in the band along the border of `window`; none inside it. The left band
// wins over the right one and the top over the bottom one in a window too small to keep them
// apart.
std::optional<ResizeZone> resize_zone(toolkit::Rect window, toolkit::Vec2 pointer);

}  // namespace voran::ui
