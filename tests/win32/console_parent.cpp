// Starts a program from a console of its own making the way a console starts a GUI program on
// Windows, and prints what the console shows once the program has ended.
//   console_parent PROGRAM [ARGUMENT]
// Prints the console's lines that are not blank, then "exit code: N" (hexadecimal). Exit status
// 0 when the program ran, 1 when it could not be started or did not end within a minute.
#include <windows.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr DWORD WAIT_LIMIT_MS = 60'000;
// Wide enough that no line of a report wraps onto a second row.
constexpr COORD SCREEN_SIZE{512, 64};

// Straight to the standard output this program was given: the console made below is not it.
void say(HANDLE out, std::string_view text) {
  DWORD written = 0;
  WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::string utf8(std::wstring_view text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}

void print_console(HANDLE out, HANDLE screen) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(screen, &info)) {
    say(out, "no console screen\n");
    return;
  }
  std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
  for (SHORT y = 0; y < info.dwSize.Y; ++y) {
    DWORD got = 0;
    ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()), COORD{0, y},
                                &got);
    std::wstring_view text(row.data(), got);
    text = text.substr(0, text.find_last_not_of(L' ') + 1);
    if (!text.empty()) {
      say(out, utf8(text) + "\n");
    }
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (argc < 2) {
    say(out, "usage: console_parent PROGRAM [ARGUMENT]\n");
    return 1;
  }
  // A fresh console, so whatever it shows afterwards came from the program.
  FreeConsole();
  if (!AllocConsole()) {
    say(out, "no console\n");
    return 1;
  }
  const HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE || !SetConsoleScreenBufferSize(screen, SCREEN_SIZE)) {
    say(out, "cannot size the console\n");
    return 1;
  }
  std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
  if (argc > 2) {
    command += L" " + std::wstring(argv[2]);
  }
  // Windows gives a GUI program started from a console neither that console nor standard handles;
  // Wine would attach it to the console. Detached, it starts as it would on Windows.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                      nullptr, &startup, &process)) {
    say(out, "could not start the program\n");
    return 1;
  }
  const bool ended = WaitForSingleObject(process.hProcess, WAIT_LIMIT_MS) == WAIT_OBJECT_0;
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!ended) {
    say(out, "the program did not end\n");
    return 1;
  }
  print_console(out, screen);
  CloseHandle(screen);
  std::array<char, 32> line{};
  std::snprintf(line.data(), line.size(), "exit code: %lx\n", code);
  say(out, line.data());
  return 0;
}
