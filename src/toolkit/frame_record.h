// What the toolkit drew in a frame, kept only when a runner asks for it (the headless runner
// does), so that tests can check texts, colours, sizes, states and painted shapes without reading
// pixels. The program itself never records: the copies of texts made here exist only in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/geometry.h"
#include "toolkit/style.h"

namespace voran::toolkit {

using WidgetId = unsigned;

enum class WidgetType : std::uint8_t {
  Label,
  Button,
  Checkbox,
  DragValue,
  CollapsingHeader,
  PaintedText,
  Tooltip,
  // A rectangle that senses the pointer and is drawn by its owner (a drag area, a scroll bar).
  Area,
  // A scroll area: its rectangle and its content's size.
  ScrollArea,
};

struct WidgetRecord {
  WidgetType type = WidgetType::Label;
  // The widget's id, and its name: the id sources of the scopes it sits in and its own, joined
  // by "/" ("kind/password"); empty for widgets without an id source of their own.
  WidgetId id = 0;
  std::string id_path{};
  // Senses clicks or drags.
  bool interactive = false;
  // The text as given; `shown_text` is what was drawn (elided, or a field's value).
  std::string text{};
  std::string shown_text{};
  Rect rect{};
  bool enabled = true;
  bool hovered = false;
  bool pressed = false;
  // It shows the keyboard focus.
  bool focused = false;
  Color32 text_color{};
  FontId font{};
  // A framed widget's border and fill as drawn (transparent when frameless).
  Stroke frame_stroke{};
  Color32 fill{};
  // The hover text attached to the widget, shown or not.
  std::string hover_text{};
  // A scroll area's content, margins included.
  Vec2 content_size{};
};

enum class ShapeType : std::uint8_t { FilledRect, RectStroke, Line, Text };

// One thing the painter drew, in the colour it was drawn in (a disabled region's fade applied).
struct ShapeRecord {
  ShapeType type = ShapeType::FilledRect;
  // The rectangle (for text: the piece's box); a line's two ends are its min and max.
  Rect rect{};
  Color32 color{};
  float stroke_width = 0.0f;
  std::string text{};
  // What it was clipped to: the part of it outside does not show.
  Rect clip{};
};

struct FrameRecord {
  std::vector<WidgetRecord> widgets{};
  std::vector<ShapeRecord> shapes{};
  // Interactive widgets of this frame that got the id of one drawn before them.
  std::vector<std::string> duplicate_ids{};
};

}  // namespace voran::toolkit
