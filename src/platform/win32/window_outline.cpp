/*
 * Sends one outline attribute to the window manager and reports whether it accepted it.
 */
#include "platform/win32/window_outline.h"

#include <dwmapi.h>

namespace voran::platform::win32 {

bool set_outline_attribute(HWND window, OutlineAttribute outline) {
  const DWORD value = outline.value;
  return SUCCEEDED(DwmSetWindowAttribute(window, outline.attribute, &value, sizeof value));
}

}  // namespace voran::platform::win32
