// Opening a web address with the shell: the ShellExecuteW call that asks for it, and how its
// result reads. Kept apart from the call itself so the arguments and the rule can be tested.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace voran::platform::win32 {

// The arguments of ShellExecuteW, in its order.
struct ShellOpenArguments {
  HWND owner = nullptr;
  const wchar_t* verb = nullptr;
  std::wstring file{};  // the address, NUL-terminated by the string
  const wchar_t* parameters = nullptr;
  const wchar_t* directory = nullptr;
  int show = 0;
};

// No owner window, the "open" verb, the address in UTF-16, no parameters, no working folder,
// shown normally. None when the address is not well-formed UTF-8.
std::optional<ShellOpenArguments> shell_open_arguments(std::string_view address);

// ShellExecuteW's result is a number dressed as a handle: above 32, taken as a signed
// pointer-sized integer, is success; 32 and below are its error codes.
bool shell_open_succeeded(HINSTANCE result);

}  // namespace voran::platform::win32
