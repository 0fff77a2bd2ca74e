// The window's icons, big and small, made from the options' RGBA picture.
#pragma once

#include <windows.h>

#include "framework/window_options.h"

namespace voran::framework::win32 {

struct WindowIcons {
  HICON big = nullptr;
  HICON small = nullptr;
};

// Icons at the system's sizes for `dpi`; a null handle where one could not be made.
WindowIcons create_window_icons(const IconData& icon, UINT dpi);
void destroy_window_icons(WindowIcons& icons);

}  // namespace voran::framework::win32
