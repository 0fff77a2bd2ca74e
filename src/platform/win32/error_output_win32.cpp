#include <windows.h>

#include <cstdio>

#include "platform/error_output.h"

namespace voran::platform {

void write_error_line(std::string_view line) {
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if ((error == nullptr || error == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    FILE* reopened = nullptr;
    _wfreopen_s(&reopened, L"CONOUT$", L"w", stderr);
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

}  // namespace voran::platform
