// The one top-level window: its class, its shape (no system frame when undecorated, the minimum
// size, a maximised window kept inside the monitor's work area), per-monitor DPI, the cursor, and
// the window procedure, which turns input into events for the next frame and has a frame drawn
// at once when the system needs the window painted.
#pragma once

#include <windows.h>

#include <expected>
#include <optional>
#include <vector>

#include "framework/runner.h"
#include "framework/win32/icon.h"
#include "framework/win32/input_translation.h"
#include "framework/window_options.h"
#include "toolkit/input.h"
#include "toolkit/window_command.h"

namespace voran::framework::win32 {

// What the window procedure calls back into the run.
class WindowEvents {
 public:
  // Paints the window now: on WM_PAINT, on every size change (inside the system's modal move and
  // size loops too) and on the repaint timer inside those loops.
  virtual void draw_now() = 0;
  // A modal loop of the system began; the run's own loop does not run until it ends.
  virtual void modal_loop_entered() = 0;

 protected:
  ~WindowEvents() = default;
};

// The window's state, kept in its GWLP_USERDATA.
struct WindowState {
  WindowEvents* events_sink = nullptr;
  bool frameless = true;
  std::optional<toolkit::Vec2> min_inner_size{};
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  InputTracker input{};
  // Input since the last frame, in order.
  std::vector<toolkit::InputEvent> events{};
  bool focused = false;
  bool system_dark = true;
  // Something happened that the next frame must show.
  bool frame_wanted = false;
  bool close_requested = false;
  bool in_modal_loop = false;
  toolkit::CursorIcon cursor = toolkit::CursorIcon::Default;
  // Owned here; destroyed after the window.
  WindowIcons icons{};
};

// The timer that keeps requested repaints coming while a modal loop runs.
inline constexpr UINT_PTR REPAINT_TIMER = 1;

float pixels_per_point(const WindowState& state);

// Creates the window, hidden, with an inner size of `inner_size` points at the DPI of the monitor
// it opens on, centred on the primary monitor's work area when the options say so.
std::expected<HWND, RunError> create_window(std::wstring_view class_name,
                                            const WindowOptions& options, toolkit::Vec2 inner_size,
                                            WindowState& state);

// The inner size in points of the window when it is neither maximised nor minimised.
toolkit::Vec2 restored_inner_size(HWND window, const WindowState& state);

void set_cursor_now(const WindowState& state);

}  // namespace voran::framework::win32
