/*
 * Builds the ShellExecuteW arguments for opening an address and reads its result. The address is
 * measured in UTF-16 units first, so the file string is allocated once and then filled unit by
 * unit. Malformed UTF-8 stops at the measuring step and yields no arguments.
 */
#include "platform/win32/shell_open.h"

#include <cstdint>

#include "text/utf8_to_utf16.h"

namespace voran::platform::win32 {
namespace {

constexpr const wchar_t* OPEN_VERB = L"open";
// The highest of ShellExecuteW's error results.
constexpr std::intptr_t LAST_SHELL_ERROR = 32;

}  // namespace

std::optional<ShellOpenArguments> shell_open_arguments(std::string_view address) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  const std::optional<std::size_t> units = text::utf16_length(address);
  if (!units) {
    return std::nullopt;
  }
  ShellOpenArguments arguments{.verb = OPEN_VERB, .show = SW_SHOWNORMAL};
  arguments.file.reserve(*units);
  text::put_utf16_units(address, [&arguments](char16_t unit) { arguments.file.push_back(unit); });
  return arguments;
}

bool shell_open_succeeded(HINSTANCE result) {
  return reinterpret_cast<std::intptr_t>(result) > LAST_SHELL_ERROR;
}

}  // namespace voran::platform::win32
