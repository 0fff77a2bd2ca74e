#include "framework/win32/run_loop.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "framework/frame.h"
#include "framework/win32/system_text.h"
#include "framework/window_store.h"

namespace voran::framework::win32 {

namespace {

// Far enough for any request; keeps the arithmetic of time points in range.
constexpr std::chrono::hours LONGEST_WAIT{24 * 365};
// Saving more often than this would keep the loop awake for nothing.
constexpr std::chrono::seconds SHORTEST_SAVE_INTERVAL{1};

std::chrono::steady_clock::duration to_duration(platform::Duration duration) {
  const auto longest = std::chrono::duration_cast<std::chrono::seconds>(LONGEST_WAIT);
  if (duration.seconds >= static_cast<std::uint64_t>(longest.count())) {
    return LONGEST_WAIT;
  }
  return std::chrono::seconds(static_cast<std::int64_t>(duration.seconds)) +
         std::chrono::nanoseconds(duration.nanoseconds);
}

WPARAM size_edge(toolkit::ResizeEdge edge) {
  switch (edge) {
    case toolkit::ResizeEdge::North:
      return WMSZ_TOP;
    case toolkit::ResizeEdge::South:
      return WMSZ_BOTTOM;
    case toolkit::ResizeEdge::East:
      return WMSZ_RIGHT;
    case toolkit::ResizeEdge::West:
      return WMSZ_LEFT;
    case toolkit::ResizeEdge::NorthEast:
      return WMSZ_TOPRIGHT;
    case toolkit::ResizeEdge::SouthEast:
      return WMSZ_BOTTOMRIGHT;
    case toolkit::ResizeEdge::NorthWest:
      return WMSZ_TOPLEFT;
    case toolkit::ResizeEdge::SouthWest:
      return WMSZ_BOTTOMLEFT;
  }
  return WMSZ_BOTTOMRIGHT;
}

std::chrono::steady_clock::duration save_interval(const Application& application) {
  return std::max<std::chrono::steady_clock::duration>(
      to_duration(application.auto_save_interval()), SHORTEST_SAVE_INTERVAL);
}

template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};

}  // namespace

RunLoop::RunLoop(HWND window, WindowState& state, GlContext& gl, Renderer& renderer,
                 toolkit::Context& context, Application& application, StoreTarget store)
    : window_(window),
      state_(state),
      gl_(gl),
      renderer_(renderer),
      context_(context),
      application_(application),
      store_(std::move(store)) {
  // What was read needs no writing back until something changes.
  StoredState read{.storage = store_.storage};
  if (store_.window_size) {
    read.inner_size = restored_inner_size(window_, state_);
  }
  last_saved_ = format_store(read);
  next_save_at_ = start_ + save_interval(application_);
  state_.events_sink = this;
}

RunLoop::~RunLoop() {
  state_.events_sink = nullptr;
  KillTimer(window_, REPAINT_TIMER);
}

std::expected<void, RunError> RunLoop::run() {
  ShowWindow(window_, SW_SHOW);
  // The first frame at once, through WM_PAINT.
  UpdateWindow(window_);
  while (!state_.close_requested) {
    MSG message{};
    while (!state_.close_requested && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        state_.close_requested = true;
        break;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (state_.close_requested) {
      break;
    }
    const Clock::time_point now = Clock::now();
    if (state_.frame_wanted || (next_frame_at_.has_value() && now >= *next_frame_at_)) {
      frame();
    }
    carry_out_commands();
    if (now >= next_save_at_) {
      save();
      next_save_at_ = now + save_interval(application_);
    }
    if (state_.close_requested || state_.frame_wanted) {
      continue;
    }
    const DWORD woke = MsgWaitForMultipleObjectsEx(0, nullptr, wait_milliseconds(Clock::now()),
                                                   QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woke == WAIT_FAILED) {
      return std::unexpected(
          RunError{RunError::Kind::EventLoop, last_error_text("MsgWaitForMultipleObjectsEx")});
    }
  }
  return {};
}

void RunLoop::frame() {
  if (in_frame_) {
    // Asked from inside a frame (a message the frame's own calls let in): one more afterwards.
    state_.frame_wanted = true;
    return;
  }
  in_frame_ = true;
  state_.frame_wanted = false;

  RECT client{};
  GetClientRect(window_, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  const float ppp = pixels_per_point(state_);
  // Minimised, the window is the system's small stand-in (with no frame to take off, its client
  // area is not even empty); the interface keeps its last size while its logic runs, undrawn.
  const bool drawable = IsIconic(window_) == FALSE && width > 0 && height > 0;
  if (drawable) {
    screen_size_ = {static_cast<float>(width) / ppp, static_cast<float>(height) / ppp};
  }
  const Clock::time_point started = Clock::now();
  toolkit::RawInput input{
      .time = std::chrono::duration<double>(started - start_).count(),
      .pixels_per_point = ppp,
      .screen_size = screen_size_,
      .focused = state_.focused,
      .maximized = IsZoomed(window_) != FALSE,
      .system_dark = state_.system_dark,
      .events = std::exchange(state_.events, {}),
  };
  // run_frame hands the input to the application's raw_input_hook first.
  toolkit::FrameOutput output = run_frame(context_, application_, std::move(input));

  // A font atlas rebuilt while minimised keeps its pixels until a frame is drawn.
  if (drawable) {
    render_frame(renderer_, context_.font_atlas(), output, width, height,
                 application_.clear_color(context_.style()->visuals));
    SwapBuffers(gl_.device);
  }

  if (output.cursor != state_.cursor) {
    state_.cursor = output.cursor;
    if (state_.input.pointer.has_value()) {
      set_cursor_now(state_);
    }
  }
  commands_.insert(commands_.end(), output.commands.begin(), output.commands.end());
  next_frame_at_.reset();
  if (output.repaint_after.has_value()) {
    next_frame_at_ = started + to_duration(*output.repaint_after);
  }
  in_frame_ = false;
  if (state_.in_modal_loop) {
    arm_modal_timer();
  }
}

void RunLoop::carry_out_commands() {
  const std::vector<toolkit::WindowCommand> commands = std::exchange(commands_, {});
  for (const toolkit::WindowCommand& command : commands) {
    std::visit(Overloaded{
                   [&](const toolkit::command::BeginMove&) {
                     // The system's move loop takes over the pressed button; it returns when the
                     // button is released.
                     ReleaseCapture();
                     SendMessageW(window_, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
                   },
                   [&](const toolkit::command::BeginResize& resize) {
                     ReleaseCapture();
                     SendMessageW(window_, WM_SYSCOMMAND, SC_SIZE | size_edge(resize.edge), 0);
                   },
                   [&](const toolkit::command::Minimize&) { ShowWindow(window_, SW_MINIMIZE); },
                   [&](const toolkit::command::SetMaximized& maximize) {
                     if ((IsZoomed(window_) != FALSE) != maximize.maximized) {
                       ShowWindow(window_, maximize.maximized ? SW_MAXIMIZE : SW_RESTORE);
                     }
                   },
                   [&](const toolkit::command::Close&) { state_.close_requested = true; },
               },
               command);
    if (state_.close_requested) {
      return;
    }
  }
}

void RunLoop::save() {
  if (!store_.file.has_value()) {
    return;
  }
  application_.save(store_.storage);
  StoredState state{.storage = store_.storage};
  if (store_.window_size) {
    state.inner_size = restored_inner_size(window_, state_);
  }
  std::string text = format_store(state);
  // Unchanged, the file is left alone; a failed write is tried again at the next save.
  if (text != last_saved_ && write_store(*store_.file, text)) {
    last_saved_ = std::move(text);
  }
}

void RunLoop::arm_modal_timer() {
  if (!next_frame_at_.has_value()) {
    KillTimer(window_, REPAINT_TIMER);
    return;
  }
  const auto due = std::chrono::ceil<std::chrono::milliseconds>(*next_frame_at_ - Clock::now());
  SetTimer(window_, REPAINT_TIMER,
           static_cast<UINT>(
               std::clamp<std::int64_t>(due.count(), USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM)),
           nullptr);
}

DWORD RunLoop::wait_milliseconds(Clock::time_point now) const {
  Clock::time_point deadline = next_save_at_;
  if (next_frame_at_.has_value()) {
    deadline = std::min(deadline, *next_frame_at_);
  }
  if (deadline <= now) {
    return 0;
  }
  // Rounded up: waking a little early would find nothing due and wait again for zero.
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
  return static_cast<DWORD>(std::min<std::int64_t>(milliseconds, INFINITE - 1));
}

}  // namespace voran::framework::win32
