/*
 * Converts UTF-8 to UTF-16 with two MultiByteToWideChar calls: the first only measures, and the
 * second writes into a string of exactly that size.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <limits>

namespace voran::platform::win32 {

std::optional<std::wstring> to_wide(std::string_view utf8) {
  if (utf8.empty()) {
    return std::wstring{};
  }
  // The system takes the length as an int, so longer text is refused before the cast.
  if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  const int length = static_cast<int>(utf8.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  if (needed <= 0) {
    return std::nullopt;
  }
  std::wstring out(static_cast<std::size_t>(needed), L'\0');
  if (MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), needed) != needed) {
    return std::nullopt;
  }
  return out;
}

}  // namespace voran::platform::win32
