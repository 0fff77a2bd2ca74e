/*
 * Maps a pointer position to the border zone it falls in. Corners are tested before edges, each
 * left test before each right and each top before each bottom: with the window from (0,0) to
 * (400,300) and RESIZE_BORDER 5, the pointer (2,298) is left and bottom, so SouthWest, while
 * (5,150) is in no band because the tests are strict.
 */
#include "ui/frame/resize_band.h"

namespace voran::ui {

std::optional<ResizeZone> resize_zone(toolkit::Rect window, toolkit::Vec2 pointer) {
  using toolkit::CursorIcon;
  using toolkit::ResizeEdge;
  const bool left = pointer.x < window.min.x + RESIZE_BORDER;
  const bool right = pointer.x > window.max.x - RESIZE_BORDER;
  const bool top = pointer.y < window.min.y + RESIZE_BORDER;
  const bool bottom = pointer.y > window.max.y - RESIZE_BORDER;
  if (left && top) {
    return ResizeZone{ResizeEdge::NorthWest, CursorIcon::ResizeNwSe};
  }
  if (left && bottom) {
    return ResizeZone{ResizeEdge::SouthWest, CursorIcon::ResizeNeSw};
  }
  if (left) {
    return ResizeZone{ResizeEdge::West, CursorIcon::ResizeHorizontal};
  }
  if (right && top) {
    return ResizeZone{ResizeEdge::NorthEast, CursorIcon::ResizeNeSw};
  }
  if (right && bottom) {
    return ResizeZone{ResizeEdge::SouthEast, CursorIcon::ResizeNwSe};
  }
  if (right) {
    return ResizeZone{ResizeEdge::East, CursorIcon::ResizeHorizontal};
  }
  if (top) {
    return ResizeZone{ResizeEdge::North, CursorIcon::ResizeVertical};
  }
  if (bottom) {
    return ResizeZone{ResizeEdge::South, CursorIcon::ResizeVertical};
  }
  return std::nullopt;
}

}  // namespace voran::ui
