// What the framework asks of an application, one answer per operation. The runner owns the
// application from its creation until the run ends, then destroys it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/monotonic_clock.h"
#include "toolkit/context.h"
#include "toolkit/input.h"
#include "toolkit/style.h"

namespace voran::toolkit {
class Ui;
}

namespace voran::framework {

// The application's own values in the framework's per-user store.
struct Storage {
  std::map<std::string, std::string> values{};
};

class Application {
 public:
  virtual ~Application() = default;

  // Per-frame logic, before the interface.
  virtual void logic(toolkit::Context& context) = 0;
  // Per-frame interface, into the root region of the window.
  virtual void ui(toolkit::Context& context, toolkit::Ui& root) = 0;
  virtual void save(Storage& /*storage*/) {}
  virtual void on_exit() {}
  virtual platform::Duration auto_save_interval() const { return {30, 0}; }
  // Red, green, blue and alpha, normalised.
  virtual std::array<float, 4> clear_color(const toolkit::Visuals& /*visuals*/) const {
    return {8.0f / 255.0f, 8.0f / 255.0f, 8.0f / 255.0f, 180.0f / 255.0f};
  }
  // Open sections and scroll positions kept between runs.
  virtual bool persist_toolkit_memory() const { return true; }
  // May edit the frame's input before the toolkit sees it.
  virtual void raw_input_hook(toolkit::Context& /*context*/, toolkit::RawInput& /*input*/) {}
};

// The main window's native handle as the creation callback sees it.
struct NativeWindow {
  enum class Kind : std::uint8_t { None, Win32, Other };
  Kind kind = Kind::None;
  void* handle = nullptr;
};

struct CreationContext {
  toolkit::Context& toolkit;
  NativeWindow window{};
};

// Called once, after the window and its rendering context exist and before the first frame.
using AppCreator = std::function<std::unique_ptr<Application>(CreationContext&)>;

}  // namespace voran::framework
