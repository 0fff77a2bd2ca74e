// The system's UTF-16 as the program's UTF-8, and the system's own error texts. (The other way,
// UTF-8 to UTF-16, is platform/win32/wide_text.h.)
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace voran::framework::win32 {

std::string narrow(std::wstring_view utf16);

// "<call> failed: <the system's text for `code`> (<code>)", for a diagnostic line.
std::string error_text(std::string_view call, DWORD code);
// The same for GetLastError() now.
std::string last_error_text(std::string_view call);

}  // namespace voran::framework::win32
