// Holds the clipboard open from a window of its own, as a busy program might, until stdin ends or
// SECONDS (default 30) pass, so that the clipboard code meets a clipboard it cannot open.
//   clipboard_holder [SECONDS]
// Prints "held" once the clipboard is open and "released" after closing it; "unavailable" and
// exit status 1 when it cannot be opened.
#include <windows.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

DWORD WINAPI wait_for_end_of_input(void* /*unused*/) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  std::array<char, 64> buffer{};
  DWORD got = 0;
  while (ReadFile(input, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) !=
             FALSE &&
         got != 0) {
  }
  return 0;
}

void say(const char* line) {
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  DWORD seconds = 30;
  if (argc > 1) {
    const char* const last = argv[1] + std::strlen(argv[1]);
    const auto [end, error] = std::from_chars(argv[1], last, seconds);
    if (error != std::errc{} || end != last || seconds > 3600) {
      say("bad");
      return 2;
    }
  }

  const HWND window = CreateWindowExW(0, L"STATIC", L"clipboard holder", 0, 0, 0, 0, 0,
                                      HWND_MESSAGE, nullptr, nullptr, nullptr);
  // Another program may have the clipboard open for a moment: keep trying for a few seconds.
  bool opened = false;
  for (int attempt = 0; window != nullptr && !opened && attempt < 100; ++attempt) {
    opened = OpenClipboard(window) != FALSE;
    if (!opened) {
      Sleep(50);
    }
  }
  if (!opened) {
    say("unavailable");
    return 1;
  }
  say("held");

  const HANDLE reader = CreateThread(nullptr, 0, wait_for_end_of_input, nullptr, 0, nullptr);
  if (reader == nullptr) {
    Sleep(seconds * 1000);
  } else {
    WaitForSingleObject(reader, seconds * 1000);
  }
  CloseClipboard();
  DestroyWindow(window);
  say("released");
  // The reader may still be waiting for input after a timeout; ending the process ends it too.
  ExitProcess(0);
}
