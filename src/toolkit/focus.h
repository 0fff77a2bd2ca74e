// Keyboard focus: which control Tab and Shift+Tab have reached. Every frame the controls that can
// take the focus (enabled buttons, check boxes, numeric fields, section headers) sign up in the
// order they are drawn; the frame's Tab moves the focus along that order when the frame ends, so
// the order is whole (the first and the last control follow each other round). A focus the
// keyboard gave shows (the control wears the active look) until a pointer press; a press on a
// control gives it the focus without the look, a press anywhere else takes the focus away.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/frame_record.h"

namespace voran::toolkit {

enum class FocusMove : std::uint8_t { None, Next, Previous };

struct Focus {
  // The focused control; 0: none.
  WidgetId id = 0;
  // The keyboard gave the focus: the control shows it.
  bool shown = false;
  // The keyboard gave the focus in the frame before and the control has not yet acted on that
  // (a numeric field opens its text edit).
  bool arrived = false;
  // The control is to be scrolled into view.
  bool into_view = false;

  // This frame's controls in drawing order, and the last frame's.
  std::vector<WidgetId> order{};
  std::vector<WidgetId> last_order{};
  // What this frame asks.
  FocusMove move = FocusMove::None;
  bool pointer_pressed = false;
  // A control took this frame's pointer press.
  bool pointer_taken = false;
};

// Starts a frame: `move` is the frame's Tab, `pointer_pressed` whether the primary button went
// down in it (which ends the focus look at once).
void begin_focus_frame(Focus& focus, FocusMove move, bool pointer_pressed);

// Ends a frame, in this order: a pointer press that no control took takes the focus away; the
// Tab moves it to the next or previous control of this frame's order, round from the last to the
// first (from none: to the first or the last); a focused control that was not drawn in this
// frame (gone, or disabled) hands the focus to the first control after it in the last frame's
// order that is still drawn, else to the nearest one before it, else to none, keeping its look.
// Returns whether the focused control changed.
bool end_focus_frame(Focus& focus);

}  // namespace voran::toolkit
