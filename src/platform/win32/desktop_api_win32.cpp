#include <windows.h>

#include <dwmapi.h>
#include <shellapi.h>

#include "platform/desktop_api.h"

namespace voran::platform {

namespace {

class Win32Desktop final : public DesktopApi {
 public:
  std::int32_t set_window_attribute(void* window, std::uint32_t attribute, const void* value,
                                    std::uint32_t size) override {
    return DwmSetWindowAttribute(static_cast<HWND>(window), attribute, value, size);
  }

  std::intptr_t shell_execute(void* owner, const char16_t* verb, const char16_t* file,
                              const char16_t* parameters, const char16_t* directory,
                              int show) override {
    // UTF-16 either way; char16_t and wchar_t are the same width on Windows.
    const HINSTANCE result = ShellExecuteW(
        static_cast<HWND>(owner), reinterpret_cast<const wchar_t*>(verb),
        reinterpret_cast<const wchar_t*>(file), reinterpret_cast<const wchar_t*>(parameters),
        reinterpret_cast<const wchar_t*>(directory), show);
    return reinterpret_cast<std::intptr_t>(result);
  }
};

}  // namespace

std::unique_ptr<DesktopApi> make_system_desktop() {
  return std::make_unique<Win32Desktop>();
}

}  // namespace voran::platform
