// Whether the user has chosen the dark mode for applications.
#pragma once

namespace voran::framework::win32 {

// From HKCU\...\Themes\Personalize AppsUseLightTheme; dark when the value is missing, as the
// program's own default is.
bool system_uses_dark_theme();

}  // namespace voran::framework::win32
