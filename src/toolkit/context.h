// The toolkit context: Dear ImGui's state, the options with the two style slots, the font set,
// the input of the current frame, the keyboard focus, the texts of open number edits, and what
// the frame asks of the framework (cursor, window commands, repaints). One exists per window; the
// runner drives it frame by frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/monotonic_clock.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/frame_record.h"
#include "toolkit/input.h"
#include "toolkit/options.h"
#include "toolkit/painter.h"
#include "toolkit/repaint_requests.h"
#include "toolkit/window_command.h"

struct ImGuiContext;
struct ImDrawData;
struct ImFont;

namespace voran::toolkit {

class FontAtlas;

// The text of a numeric field's edit as it stands, kept by the toolkit rather than in ImGui's one
// text-edit state, which the next edit to open takes over: whatever ends the edit, the field
// reads its value from here when it is drawn next (in the same frame at the latest).
struct TypedEdit {
  WidgetId field = 0;
  std::string text{};
  // The field was drawn in this frame; the edit of a field that was not is dropped.
  bool drawn = false;
};

// What the toolkit remembers between frames for the rest of the run (never stored): which
// collapsible sections are open, which widget is being dragged, the last content sizes of scroll
// areas, the texts of numeric fields' edits.
struct Memory {
  std::unordered_map<unsigned, bool> open{};
  unsigned dragging = 0;
  std::unordered_map<unsigned, Vec2> content_sizes{};
  std::vector<TypedEdit> typed_edits{};
};

struct KeyPress {
  Key key = Key::Enter;
  Modifiers modifiers{};
  bool repeat = false;
};

// What one frame asks of the runner.
struct FrameOutput {
  ImDrawData* draw_data = nullptr;
  CursorIcon cursor = CursorIcon::Default;
  std::vector<WindowCommand> commands{};
  // Another frame after this delay (zero: at once); none: only on input.
  std::optional<platform::Duration> repaint_after{};
  // The font atlas was baked again for this frame: the renderer makes its texture anew from the
  // atlas's pixels (FontAtlas::coverage) before drawing.
  bool font_texture_changed = false;
};

class Context final : public RepaintRequests {
 public:
  Context();
  ~Context() override;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // The options, read and changed on the interface thread only (the program has no other), so
  // neither takes a lock.
  template <class Edit>
  void options_mut(Edit&& edit) {
    edit(options_);
    // A new look shows in full from the next frame.
    request_repaint();
  }
  const Options& options() const { return options_; }
  // The style in force, shared.
  StyleRef style() const;

  // Replaces the font set; the atlas is rebuilt before the next frame.
  void set_fonts(FontDefinitions definitions);
  const FontDefinitions& fonts() const { return font_definitions_; }
  // Sizes to have ready at the current scale besides the style's text styles, so the first frame
  // that uses them needs no rebuild.
  void preload_fonts(const std::vector<FontId>& fonts);
  // The baked font of a font id; a font not baked yet is baked for the next frame, and this
  // frame draws with the nearest one of its family.
  ImFont* font(const FontId& id);

  // This frame's input.
  double frame_time() const { return input_.time; }
  float pixels_per_point() const { return input_.pixels_per_point; }
  // The whole window in points, from (0, 0).
  Rect screen_rect() const { return Rect::from_min_size({}, input_.screen_size); }
  std::optional<bool> maximized() const { return input_.maximized; }
  std::optional<Vec2> pointer_position() const { return pointer_; }
  // The primary button went down in this frame (claimed or not).
  bool primary_pressed() const { return primary_pressed_; }
  // Takes this frame's primary press away from every widget, up to and including its release:
  // none sees it go down, held or come up, so it is nobody's click. Call it before any widget is
  // drawn; without a press in this frame it does nothing.
  void claim_primary_press();
  // Removes every press of `key` (repeats included) made while at least `modifiers` were held,
  // so no widget sees it; returns how many there were.
  int consume_key(Modifiers modifiers, Key key);

  // Keyboard focus (focus.h). Tab and Shift+Tab (without Ctrl or Alt) are taken from the frame's
  // key presses for it; the focus moves when the frame ends.
  // Signs the control `id`, standing at `rect` on screen, up for the focus in this frame.
  void add_focusable(WidgetId id, Rect rect) { add_focus_stop(focus_, id, rect); }
  // The scroll areas that hold controls, for the reading order.
  void open_focus_area(WidgetId id, Vec2 content_origin) {
    toolkit::open_focus_area(focus_, id, content_origin);
  }
  void close_focus_area(Rect rect) { toolkit::close_focus_area(focus_, rect); }
  bool has_focus(WidgetId id) const { return id != 0 && focus_.id == id; }
  // It has the focus, which the keyboard gave: it draws the focus mark.
  bool shows_focus(WidgetId id) const { return has_focus(id) && focus_.shown; }
  // The focused control, or 0.
  WidgetId focused() const { return focus_.id; }
  // The keyboard gave `id` the focus: true once, for the control to act on it.
  bool take_focus_arrival(WidgetId id);
  // `id` has the focus and is to be brought into view: true once.
  bool take_focus_into_view(WidgetId id);
  // This frame's primary press went down on `id`: it takes the focus, without the look.
  void focus_by_pointer(WidgetId id);
  // Takes a press of Space or Enter (without Ctrl or Alt) of this frame when `id` has the focus:
  // the control acts as when clicked. A press a shortcut consumed is not there to take.
  bool take_activation(WidgetId id);
  // A Tab in this frame moves the focus when it ends.
  bool focus_moving() const { return focus_.move != FocusMove::None; }
  // The focus mark, a ring `painter` draws when the frame ends: over all that the window of its
  // control drew, the frame around the control's row and a scroll area's fades included.
  void paint_focus_mark_last(const Painter& painter, Rect ring, Stroke stroke) {
    focus_mark_ = FocusMarkPaint{painter, ring, stroke};
  }

  // Whether a numeric field's text edit is open.
  bool text_edit_open() const;
  // Asks the open text edit to end in this frame as Enter ends it: its field takes the typed
  // value when it is drawn. Returns whether an edit was open.
  bool end_text_edit();
  bool text_edit_end_requested() const { return end_text_edit_; }

  void set_cursor(CursorIcon cursor) { cursor_ = cursor; }
  void send_command(WindowCommand command) { commands_.push_back(command); }
  void request_repaint() override;
  void request_repaint_after(platform::Duration delay) override;

  Memory& memory() { return memory_; }

  // Keeping a record of what each frame draws (frame_record.h); off by default.
  void set_recording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }
  FrameRecord& record() { return record_; }
  const FrameRecord& record() const { return record_; }

  // The runner's side.
  void begin_frame(RawInput input);
  FrameOutput end_frame();
  ImGuiContext* imgui() { return imgui_; }
  // The renderer makes its font texture of the atlas's pixels, which the atlas then lets go.
  FontAtlas& font_atlas() { return *atlas_; }

 private:
  void apply_events();
  void apply_key(const KeyEvent& event);
  // Takes the frame's Tab presses out of the key presses.
  FocusMove take_tab();
  // Removes the presses of `key` from ImGui's key state.
  void hide_key(Key key);
  // A button let go where the window could not see it: the press it ends is nobody's click.
  void end_press_elsewhere(PointerButton button);

  ImGuiContext* imgui_ = nullptr;
  Options options_{};
  FontDefinitions font_definitions_;
  std::unique_ptr<FontAtlas> atlas_;
  RawInput input_{};
  // Events held back for the next frame, so that a press and its release in one batch are seen
  // as two frames.
  std::vector<InputEvent> held_back_{};
  std::optional<Vec2> pointer_{};
  bool primary_pressed_ = false;
  // The primary press of an earlier frame was claimed and the button is still down.
  bool primary_claimed_ = false;
  std::vector<KeyPress> key_presses_{};
  Focus focus_{};
  struct FocusMarkPaint {
    Painter painter;
    Rect ring;
    Stroke stroke;
  };
  std::optional<FocusMarkPaint> focus_mark_{};
  bool end_text_edit_ = false;
  CursorIcon cursor_ = CursorIcon::Default;
  std::vector<WindowCommand> commands_{};
  std::optional<platform::Duration> repaint_after_{};
  bool font_texture_changed_ = false;
  Memory memory_{};
  bool recording_ = false;
  FrameRecord record_{};
};

}  // namespace voran::toolkit
