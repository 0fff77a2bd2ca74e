// What a runner hands the toolkit for one frame: the clock, the scale, the window, and the input
// events since the last frame, in the order they happened.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "toolkit/geometry.h"

namespace voran::toolkit {

// The keys the program and the toolkit's widgets react to; others are not reported.
enum class Key : std::uint8_t {
  Enter,
  Escape,
  Tab,
  Backspace,
  Delete,
  Space,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  Home,
  End,
  PageUp,
  PageDown,
  A,
  C,
  V,
  X,
  Y,
  Z,
};
inline constexpr int KEY_COUNT = static_cast<int>(Key::Z) + 1;

struct Modifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;

  friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

enum class PointerButton : std::uint8_t { Primary, Secondary, Middle };

struct PointerMoved {
  Vec2 position{};
};
// The pointer left the window.
struct PointerGone {};
struct PointerButtonEvent {
  PointerButton button = PointerButton::Primary;
  bool pressed = false;
  // A release the window never saw: the system took the capture (its move or resize loop), so
  // the runner lets the button go itself. It ends a press without a click.
  bool released_elsewhere = false;
};
struct ScrollEvent {
  // Lines; positive scrolls the content down (towards its start).
  Vec2 delta{};
};
struct KeyEvent {
  Key key = Key::Enter;
  bool pressed = false;
  // A press the system repeats while the key is held.
  bool repeat = false;
  Modifiers modifiers{};
};
struct TextEvent {
  char32_t character = 0;
};
struct ModifiersChanged {
  Modifiers modifiers{};
};

using InputEvent = std::variant<PointerMoved, PointerGone, PointerButtonEvent, ScrollEvent,
                                KeyEvent, TextEvent, ModifiersChanged>;

struct RawInput {
  // Seconds of the frame clock.
  double time = 0.0;
  float pixels_per_point = 1.0f;
  // The inner size of the window in points.
  Vec2 screen_size{};
  bool focused = true;
  // What the window reports; none when it has not reported it.
  std::optional<bool> maximized{};
  // Whether the system is in dark mode, for a theme that follows it.
  bool system_dark = true;
  std::vector<InputEvent> events{};
};

}  // namespace voran::toolkit
