/*
 * Reads the user's AppsUseLightTheme value from the registry: light only when the read succeeds
 * and the value is nonzero; otherwise dark.
 */
#include "framework/win32/system_theme.h"

#include <windows.h>

namespace voran::framework::win32 {

bool system_uses_dark_theme() {
  DWORD light = 0;
  DWORD size = sizeof light;
  const LSTATUS status = RegGetValueW(
      HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
      L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
  return status != ERROR_SUCCESS || light == 0;
}

}  // namespace voran::framework::win32
