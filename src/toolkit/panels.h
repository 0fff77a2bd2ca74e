// Panels of the window: a top strip, a bottom strip and the central rest, each with a frame
// (fill, stroke, margins) and the toolkit's separator line towards the central panel.
#pragma once

#include <optional>
#include <string>

#include "toolkit/frame.h"
#include "toolkit/ui.h"

namespace voran::toolkit {

struct PanelSize {
  float default_height = 20.0f;
  float min_height = 20.0f;
  std::optional<float> max_height{};
  bool resizable = false;
};

// The strip's rectangle, taken from the root's remaining space, and the region inside its frame,
// in an id scope of the panel's own.
Ui begin_panel(Ui& root, Rect strip, const Frame& frame, std::string_view id);
// The 1-point line on a panel's inner edge.
void paint_separator(Ui& root, float y);

template <class Body>
void top_panel(Ui& root, std::string_view id, PanelSize size, const Frame& frame, Body&& body) {
  const float height = std::clamp(size.default_height, size.min_height,
                                  size.max_height.value_or(size.default_height));
  const Rect strip = root.take_top(height);
  Ui inner = begin_panel(root, strip, frame, id);
  body(inner);
  paint_separator(root, strip.max.y - 0.5f);
}

// A bottom panel is as tall as its content was in the last frame, within its bounds.
template <class Body>
void bottom_panel(Ui& root, std::string_view id, PanelSize size, const Frame& frame, Body&& body) {
  const unsigned key = root.make_persistent_id(id);
  Vec2& remembered = root.ctx().memory().content_sizes[key];
  float height = remembered.y > 0.0f ? remembered.y : size.default_height;
  height = std::max(height, size.min_height);
  if (size.max_height) {
    height = std::min(height, *size.max_height);
  }
  const Rect strip = root.take_bottom(height);
  Ui inner = begin_panel(root, strip, frame, id);
  body(inner);
  const float wanted = inner.min_rect().height() + frame.inner_margin.top +
                       frame.inner_margin.bottom + frame.outer_margin.top +
                       frame.outer_margin.bottom;
  if (std::abs(wanted - remembered.y) > 0.01f) {
    remembered.y = wanted;
    root.ctx().request_repaint();
  }
  paint_separator(root, strip.min.y + 0.5f);
}

inline constexpr std::string_view CENTRAL_PANEL_ID = "central";

template <class Body>
void central_panel(Ui& root, const Frame& frame, Body&& body) {
  Ui inner = begin_panel(root, root.max_rect(), frame, CENTRAL_PANEL_ID);
  body(inner);
}

}  // namespace voran::toolkit
