// Keyboard focus: which control Tab and Shift+Tab have reached. Every frame the controls that can
// take the focus (enabled buttons, check boxes, numeric fields, section headers) sign up with
// where they stand, and so do the scroll areas that hold them. Tab follows the order a person
// reads the window in, whatever order the controls were drawn in: top to bottom, left to right
// within a line, the controls of a scroll area (those scrolled out of view too) where the area
// stands; round from the last to the first. It moves when the frame ends. A focus the keyboard
// gave shows (the control draws the focus mark) until a pointer press; a press on a control gives
// it the focus without the mark, a press anywhere else takes the focus away. A focused control
// that is disabled or no longer drawn leaves the focus with no control, and the next Tab goes on
// from its neighbours in the order, or from where it stood when they are gone too. A move that
// reaches a control its own key takes away (leaving a number field applies the value, which
// disables a button) goes on past it a frame later, as it passes controls disabled before.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/frame_record.h"
#include "toolkit/geometry.h"

namespace voran::toolkit {

enum class FocusMove : std::uint8_t { None, Next, Previous };

// The window itself, as the area a control or a scroll area lies in.
inline constexpr int WINDOW_AREA = -1;

// A control signed up in this frame: its rectangle in the content of the area it lies in, which
// stays put while the area scrolls.
struct FocusStop {
  WidgetId id = 0;
  int area = WINDOW_AREA;
  Rect rect{};
};

// A scroll area of this frame that holds controls, or may.
struct FocusArea {
  WidgetId id = 0;
  int parent = WINDOW_AREA;
  // Where the top-left corner of its content lies on screen in this frame.
  Vec2 origin{};
  // Where it stands in its parent's content.
  Rect rect{};
};

// One step from the window down to a control: the area (its id; 0 for the window) and the
// rectangle that leads on, in that area's content.
struct FocusLevel {
  WidgetId area = 0;
  Rect rect{};
};

// The controls and scroll areas one frame signed up, in drawing order.
struct FocusFrame {
  std::vector<FocusStop> stops{};
  std::vector<FocusArea> areas{};
};

// Where the focused control stood when last drawn: where a Tab goes on from once it is gone.
struct FocusPlace {
  // The control; drawn again, a Tab goes on from it.
  WidgetId of = 0;
  // What came before and after it in the reading order of the last frame that had it, round;
  // 0 while it is drawn. A Tab goes to `after`, a Shift+Tab to `before`, while that is drawn:
  // the rows around a dropped one move, and another may move into its place.
  WidgetId before = 0;
  WidgetId after = 0;
  // Its place from the window down, when the neighbour is gone too. Empty: no place.
  std::vector<FocusLevel> levels{};
};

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
  // The move that gave the focus when the frame before ended; a control it reached that is gone
  // in this frame (the key that left a number field applied its value) passes it on.
  FocusMove landed_by = FocusMove::None;
  FocusPlace place{};

  // This frame's controls and scroll areas, the frame before's (where a control lost in this
  // frame was last), and the areas still open.
  FocusFrame frame{};
  FocusFrame last_frame{};
  std::vector<int> open_areas{};
  // What this frame asks.
  FocusMove move = FocusMove::None;
  bool pointer_pressed = false;
  // A control took this frame's pointer press.
  bool pointer_taken = false;
};

// Starts a frame: `move` is the frame's Tab, `pointer_pressed` whether the primary button went
// down in it (which ends the focus mark at once).
void begin_focus_frame(Focus& focus, FocusMove move, bool pointer_pressed);

// Signs the control `id` up, standing at `rect` on screen, in the innermost open area.
void add_focus_stop(Focus& focus, WidgetId id, Rect rect);
// A scroll area whose content starts at `origin` on screen: what signs up until it is closed
// lies in it.
void open_focus_area(Focus& focus, WidgetId id, Vec2 origin);
// Closes the innermost open area, which takes `rect` on screen.
void close_focus_area(Focus& focus, Rect rect);

// Ends a frame, in this order: a pointer press that no control took takes the focus away; a
// focused control that was not signed up in this frame (gone, or disabled) leaves the focus with
// none, unless the move of the frame before reached it, which then goes on in its direction; the
// Tab moves it to the next or previous control of this frame's reading order, round from the
// last to the first (from none: from the lost control if drawn again, else from its neighbour,
// else from where it stood, else to the first or the last). Returns whether the focused control
// changed.
bool end_focus_frame(Focus& focus);

}  // namespace voran::toolkit
