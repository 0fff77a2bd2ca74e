// What a widget reports about its frame: where it is and how the pointer used it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/geometry.h"

namespace voran::toolkit {

class Context;
class Ui;

// What a widget listens to.
struct Sense {
  bool click = false;
  bool drag = false;
  // A control the keyboard focus reaches (focus.h): Space or Enter on it is its click.
  bool focusable = false;

  static Sense hover() { return {}; }
  static Sense click_and_drag() { return {.click = true, .drag = true}; }
  static Sense control() { return {.click = true, .focusable = true}; }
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
  // Clicked with the primary button, or activated from the keyboard while it had the focus.
  bool clicked = false;
  bool double_clicked = false;
  bool drag_started = false;
  // A value it edits changed in this frame.
  bool changed = false;
  // It has the keyboard focus, which the keyboard gave: it draws the focus mark.
  bool shows_focus = false;
  // Its entry in the frame record, when the context records.
  int record_index = -1;

  // Shows `text` in a tooltip while the pointer is over the widget.
  Response& on_hover_text(std::string_view text);
  // The same for a text that costs something to make: `make_text` runs only in a frame that
  // shows the tooltip or records the widget.
  Response& on_hover_text(const std::function<std::string()>& make_text);
};

}  // namespace voran::toolkit
