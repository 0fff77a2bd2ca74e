/*
 * Turns the system's UTF-16 into UTF-8 and builds diagnostic lines from system error codes. narrow
 * asks WideCharToMultiByte for the size first, then converts into a string of exactly that size.
 * error_text has FormatMessageW allocate the message, trims its trailing line breaks and spaces,
 * narrows it, and frees the buffer with LocalFree.
 */
#include "framework/win32/system_text.h"

#include <limits>

namespace voran::framework::win32 {

std::string narrow(std::wstring_view utf16) {
  // Empty input, or input longer than an int can count, gives an empty string, since the length is
  // passed as an int.
  if (utf16.empty() || utf16.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return {};
  }
  const int length = static_cast<int>(utf16.size());
  const int needed =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) {
    return {};
  }
  std::string out(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, out.data(), needed, nullptr, nullptr);
  return out;
}

std::string error_text(std::string_view call, DWORD code) {
  wchar_t* message = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::wstring_view text = length > 0 ? std::wstring_view(message, length) : std::wstring_view{};
  // System messages end in a line break; trimming keeps the text and " (<code>)" on one line.
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
    text.remove_suffix(1);
  }
  std::string out{call};
  out += " failed: ";
  out += text.empty() ? std::string("unknown error") : narrow(text);
  out += " (" + std::to_string(code) + ")";
  if (message != nullptr) {
    LocalFree(message);
  }
  return out;
}

std::string last_error_text(std::string_view call) {
  return error_text(call, GetLastError());
}

}  // namespace voran::framework::win32
