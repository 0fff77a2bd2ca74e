// The event loop of the one window: waits without spinning until input, a requested repaint or
// the next save, draws a frame after every batch of input, and carries out the frame's window
// commands once the frame is done.
#pragma once

#include <windows.h>

#include <chrono>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/runner.h"
#include "framework/win32/gl_context.h"
#include "framework/win32/renderer.h"
#include "framework/win32/store_file.h"
#include "framework/win32/window.h"
#include "toolkit/context.h"

namespace voran::framework::win32 {

// Where and what the run saves.
struct StoreTarget {
  std::optional<StoreFile> file{};
  // Whether the window's size is saved.
  bool window_size = true;
  // The values as read at start; the application adds to them in save().
  Storage storage{};
};

class RunLoop final : public WindowEvents {
 public:
  RunLoop(HWND window, WindowState& state, GlContext& gl, Renderer& renderer,
          toolkit::Context& context, Application& application, StoreTarget store);
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;
  ~RunLoop();

  // Shows the window, draws the first frame and runs until the window closes.
  std::expected<void, RunError> run();
  // Writes the store when what it would hold has changed.
  void save();

  void draw_now() override { frame(); }
  void modal_loop_entered() override { arm_modal_timer(); }

 private:
  using Clock = std::chrono::steady_clock;

  void frame();
  void carry_out_commands();
  void arm_modal_timer();
  // Milliseconds until the earliest deadline; INFINITE when there is none.
  DWORD wait_milliseconds(Clock::time_point now) const;

  HWND window_;
  WindowState& state_;
  GlContext& gl_;
  Renderer& renderer_;
  toolkit::Context& context_;
  Application& application_;
  StoreTarget store_;
  std::string last_saved_;

  Clock::time_point start_ = Clock::now();
  std::optional<Clock::time_point> next_frame_at_{};
  Clock::time_point next_save_at_{};
  bool in_frame_ = false;
  toolkit::Vec2 screen_size_{};
  std::vector<toolkit::WindowCommand> commands_{};
};

}  // namespace voran::framework::win32
