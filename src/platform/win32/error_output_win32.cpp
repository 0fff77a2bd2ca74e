#include <windows.h>

#include "platform/error_output.h"

namespace voran::platform {

namespace {

void write_all(HANDLE target, std::string_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    if (!WriteFile(target, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written == 0) {
      return;
    }
    text.remove_prefix(written);
  }
}

}  // namespace

// Straight to the system's handle, past the C runtime: a GUI-subsystem process without a standard
// error has a stderr stream without a descriptor, which Wine's runtime cannot reopen on the
// console.
void write_error_line(std::initializer_list<std::string_view> parts) {
  HANDLE target = GetStdHandle(STD_ERROR_HANDLE);
  HANDLE console = INVALID_HANDLE_VALUE;
  if (target == nullptr || target == INVALID_HANDLE_VALUE) {
    // Started from a console, or attached to one already (an earlier line, or Wine's start).
    if (AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED) {
      console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    target = console;
  }
  if (target == INVALID_HANDLE_VALUE) {
    return;
  }
  for (const std::string_view part : parts) {
    write_all(target, part);
  }
  // The line end of a Windows text stream.
  write_all(target, "\r\n");
  if (console != INVALID_HANDLE_VALUE) {
    CloseHandle(console);
  }
}

}  // namespace voran::platform
