// A vertically scrolling area: an ImGui child window without ImGui's bar, over which the
// toolkit draws the style's bar (floating or taking layout space) and the edge fades. An area
// that shrinks to its content takes the size of this frame's content, so it never lags a frame
// behind a content that changed.
#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "toolkit/ui.h"

namespace voran::toolkit {

inline constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

struct ScrollArea {
  std::string_view id_source{};
  Vec2 max_size{UNBOUNDED, UNBOUNDED};
  Vec2 min_scrolled_size{64.0f, 64.0f};
  // Per axis: the area is no larger than its content.
  bool auto_shrink_x = true;
  bool auto_shrink_y = true;
  // None: the style's content margin.
  std::optional<Margin> content_margin{};
};

struct ScrollFrame;

// The two halves of `show`, for callers that need them apart.
std::optional<Ui> begin_scroll_area(Ui& ui, const ScrollArea& area, ScrollFrame& frame);
void end_scroll_area(Ui& ui, Ui& content, ScrollFrame& frame);

struct ScrollFrame {
  unsigned id = 0;
  std::string_view id_source{};
  // The largest the area may be in this frame, then what it takes.
  Rect full{};
  Rect outer{};
  Margin margin{};
  bool auto_shrink_x = true;
  bool auto_shrink_y = true;
  Vec2 min_scrolled_size{};
  // The content overflowed in the last frame, so a bar that takes layout space was made room for.
  bool bar_made_room = false;
  StyleRef style{};
  Color32 background{};
  bool opened = false;
};

// Runs `body` with the content region; the body is not run (and is destroyed with what it
// holds) when the area is not shown in this frame.
template <class Body>
auto show(Ui& ui, const ScrollArea& area, Body&& body) {
  using Result = decltype(body(std::declval<Ui&>()));
  ScrollFrame frame;
  std::optional<Ui> content = begin_scroll_area(ui, area, frame);
  if constexpr (std::is_void_v<Result>) {
    if (content) {
      body(*content);
    }
    end_scroll_area(ui, content ? *content : ui, frame);
  } else {
    std::optional<Result> result;
    if (content) {
      result = body(*content);
    }
    end_scroll_area(ui, content ? *content : ui, frame);
    return result;
  }
}

}  // namespace voran::toolkit
