// The toolkit context: Dear ImGui's state, the options with the two style slots, the font set,
// the input of the current frame and what the frame asks of the framework (cursor, window
// commands, repaints). One exists per window; the runner drives it frame by frame.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/monotonic_clock.h"
#include "toolkit/fonts.h"
#include "toolkit/frame_record.h"
#include "toolkit/input.h"
#include "toolkit/options.h"
#include "toolkit/repaint_requests.h"
#include "toolkit/window_command.h"

struct ImGuiContext;
struct ImDrawData;
struct ImFont;

namespace voran::toolkit {

class FontAtlas;

// What the toolkit remembers between frames for the rest of the run (never stored): which
// collapsible sections are open, which widget is being dragged, the last content sizes of scroll
// areas.
struct Memory {
  std::unordered_map<unsigned, bool> open{};
  unsigned dragging = 0;
  std::unordered_map<unsigned, Vec2> content_sizes{};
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

  // The options, changed under the toolkit's lock.
  template <class Edit>
  void options_mut(Edit&& edit) {
    {
      const std::scoped_lock lock{options_lock_};
      edit(options_);
    }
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
  // A button let go where the window could not see it: the press it ends is nobody's click.
  void end_press_elsewhere(PointerButton button);

  ImGuiContext* imgui_ = nullptr;
  std::mutex options_lock_;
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
  CursorIcon cursor_ = CursorIcon::Default;
  std::vector<WindowCommand> commands_{};
  std::optional<platform::Duration> repaint_after_{};
  bool font_texture_changed_ = false;
  Memory memory_{};
  bool recording_ = false;
  FrameRecord record_{};
};

}  // namespace voran::toolkit
