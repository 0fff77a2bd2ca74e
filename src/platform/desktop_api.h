// The desktop: its window manager and the shell, shaped like the Win32 calls, so the application's
// steps stay portable and a test can watch them.
#pragma once

#include <cstdint>
#include <memory>

namespace voran::platform {

class DesktopApi {
 public:
  virtual ~DesktopApi() = default;

  // DwmSetWindowAttribute on a native window handle; returns its HRESULT.
  virtual std::int32_t set_window_attribute(void* window, std::uint32_t attribute,
                                            const void* value, std::uint32_t size) = 0;

  // ShellExecuteW with the given owner, verb, file, parameters, directory and show command (each
  // text NUL-terminated, or null); returns its result as a signed pointer-sized integer, which
  // is above 32 on success.
  virtual std::intptr_t shell_execute(void* owner, const char16_t* verb, const char16_t* file,
                                      const char16_t* parameters, const char16_t* directory,
                                      int show) = 0;
};

// The system's (Windows build only).
std::unique_ptr<DesktopApi> make_system_desktop();

}  // namespace voran::platform
