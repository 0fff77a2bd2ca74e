// What a widget reports about its frame: where it is and how the pointer used it.
#pragma once

#include <string_view>

#include "toolkit/geometry.h"

namespace voran::toolkit {

class Context;
class Ui;

// What a widget listens to.
struct Sense {
  bool click = false;
  bool drag = false;

  static Sense hover() { return {}; }
  static Sense click_only() { return {true, false}; }
  static Sense click_and_drag() { return {true, true}; }
};

struct Response {
  Context* context = nullptr;
  Rect rect{};
  unsigned id = 0;
  bool enabled = true;
  // It senses clicks or drags and is enabled.
  bool interactive = false;
  bool hovered = false;
  // The primary button went down on it and is still held.
  bool pressed_down = false;
  bool clicked = false;
  bool double_clicked = false;
  bool drag_started = false;
  // A value it edits changed in this frame.
  bool changed = false;
  // Its entry in the frame record, when the context records.
  int record_index = -1;

  // Shows `text` in a tooltip while the pointer is over the widget.
  Response& on_hover_text(std::string_view text);
};

}  // namespace voran::toolkit
