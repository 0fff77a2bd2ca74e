// What the toolkit drew in a frame, kept only when a runner asks for it (the headless runner
// does), so that tests can check texts, colours, sizes and states without reading pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/geometry.h"
#include "toolkit/style.h"

namespace voran::toolkit {

enum class WidgetType : std::uint8_t {
  Label,
  Button,
  Checkbox,
  DragValue,
  CollapsingHeader,
  PaintedText,
  Tooltip,
};

struct WidgetRecord {
  WidgetType type = WidgetType::Label;
  // The text as given; `shown_text` is what was drawn (elided, or a field's value).
  std::string text{};
  std::string shown_text{};
  Rect rect{};
  bool enabled = true;
  bool hovered = false;
  bool pressed = false;
  Color32 text_color{};
  FontId font{};
  // A framed widget's border and fill as drawn (transparent when frameless).
  Stroke frame_stroke{};
  Color32 fill{};
  // The hover text attached to the widget, shown or not.
  std::string hover_text{};
};

struct FrameRecord {
  std::vector<WidgetRecord> widgets{};
};

}  // namespace voran::toolkit
