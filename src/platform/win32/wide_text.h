// The program's UTF-8 text as the UTF-16 that the system's W calls take, converted by the system
// (MultiByteToWideChar). The one conversion of the Win32 layers: the message box, the window's
// title and class, and the store's folder all go through it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace voran::platform::win32 {

// The text in UTF-16, as the system converts it (a malformed sequence becomes U+FFFD); empty text
// is an empty string. None when the system cannot convert it: longer than an int counts, or a
// call that fails or writes other than it measured. A caller decides what a failure means for it,
// rather than going on with an empty text as though it were the one it had.
std::optional<std::wstring> to_wide(std::string_view utf8);

}  // namespace voran::platform::win32
