// The window manager's attributes that give the program's undecorated window its outline: square
// corners and no border colour. The SDK of the cross toolchain predates them, so the numbers are
// written here, named after what they ask for.
#pragma once

#include <windows.h>

namespace voran::platform::win32 {

// One DwmSetWindowAttribute call: the attribute and its 4-byte value.
struct OutlineAttribute {
  DWORD attribute = 0;
  DWORD value = 0;

  friend bool operator==(const OutlineAttribute&, const OutlineAttribute&) = default;
};

// DWMWA_WINDOW_CORNER_PREFERENCE with DWMWCP_DONOTROUND.
inline constexpr OutlineAttribute SQUARE_CORNERS{.attribute = 33, .value = 1};
// DWMWA_BORDER_COLOR with DWMWA_COLOR_NONE.
inline constexpr OutlineAttribute NO_BORDER_COLOUR{.attribute = 34, .value = 0xFFFFFFFE};

// Sets the attribute on the window; false when the system refused it.
bool set_outline_attribute(HWND window, OutlineAttribute outline);

}  // namespace voran::platform::win32
