// Window messages into the toolkit's input events, in points: the pointer and its buttons, the
// wheel, the keys the toolkit knows with the modifiers held at that moment, typed text, and
// letting go of everything when the window loses the keyboard.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

#include "toolkit/input.h"

namespace voran::framework::win32 {

// What the translation remembers between messages.
struct InputTracker {
  float pixels_per_point = 1.0f;
  // Where the pointer was last reported; none while it is outside the window.
  std::optional<toolkit::Vec2> pointer{};
  bool leave_tracked = false;
  // One bit per PointerButton held down.
  unsigned buttons_down = 0;
  // The first half of a character outside the Basic Multilingual Plane.
  char16_t high_surrogate = 0;
  std::array<bool, toolkit::KEY_COUNT> keys_down{};
  toolkit::Modifiers modifiers{};
};

// Appends the events of one message to `events`; true when there were any, so a frame should
// follow. Messages that are not input add nothing. Takes and releases the mouse capture around
// button presses, and asks for the leave notification.
bool translate_input(HWND window, UINT message, WPARAM wparam, LPARAM lparam, InputTracker& tracker,
                     std::vector<toolkit::InputEvent>& events);

}  // namespace voran::framework::win32
