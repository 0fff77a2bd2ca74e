/*
 * Carries out the portable code's desktop requests on Windows: opening an address with the shell,
 * and square corners or no border colour for a window. The win32 helpers build the ShellExecuteW
 * arguments, read its result and make the window-manager calls; the class only joins them.
 */
#include <windows.h>

#include <optional>

#include <shellapi.h>

#include "platform/desktop_api.h"
#include "platform/win32/shell_open.h"
#include "platform/win32/window_outline.h"

namespace voran::platform {

namespace {

class Win32Desktop final : public DesktopApi {
 public:
  bool open_address(std::string_view address) override {
    const std::optional<win32::ShellOpenArguments> a = win32::shell_open_arguments(address);
    // With malformed UTF-8 the shell is never called.
    if (!a) {
      return false;
    }
    return win32::shell_open_succeeded(
        ShellExecuteW(a->owner, a->verb, a->file.c_str(), a->parameters, a->directory, a->show));
  }

  bool use_square_corners(void* window) override {
    return win32::set_outline_attribute(static_cast<HWND>(window), win32::SQUARE_CORNERS);
  }

  bool use_no_border_colour(void* window) override {
    return win32::set_outline_attribute(static_cast<HWND>(window), win32::NO_BORDER_COLOUR);
  }
};

}  // namespace

std::unique_ptr<DesktopApi> make_system_desktop() {
  return std::make_unique<Win32Desktop>();
}

}  // namespace voran::platform
