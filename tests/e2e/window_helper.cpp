// The other side of the end-to-end tests: looks at VORAN's window and message box from another
// Windows process and acts on them, one command per run, answers on stdout in UTF-8.
//   info [CLASS]      title=<title>, window=<x> <y> <width> <height>, client=<width> <height>
//   resize W H        asks the window for that outer size, then prints its client size
//   close [CLASS]     posts WM_CLOSE, as the taskbar's close does
//   message-box       the text of the message box captioned "VORAN", once it is there
//   appdata           the roaming application-data folder
//   clipboard         sequence=<number> text=<yes|no> owner=<voran|other|none>: the clipboard as
//                     Wine holds it, read without opening it, so never its text
// The window is found by its class: the runner's app name "VORAN" unless CLASS names another
// (ASCII). Exits 1 when the window is not found within a few seconds.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <knownfolders.h>
#include <shlobj.h>

namespace {

constexpr const wchar_t* CAPTION = L"VORAN";

std::string utf8(std::wstring_view text) {
  if (text.empty()) {
    return {};
  }
  const int length = static_cast<int>(text.size());
  const int needed =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), needed, nullptr, nullptr);
  return out;
}

// The first window of `class_name` (and `title` when given), waiting up to five seconds.
HWND wait_for(const wchar_t* class_name, const wchar_t* title) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (HWND window = FindWindowW(class_name, title); window != nullptr) {
      return window;
    }
    Sleep(50);
  }
  return nullptr;
}

std::wstring window_text(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void print_client(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  std::printf("client=%ld %ld\n", client.right - client.left, client.bottom - client.top);
}

int info(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  std::printf("title=%s\n", utf8(window_text(window)).c_str());
  std::printf("window=%ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left,
              outer.bottom - outer.top);
  print_client(window);
  std::printf("state=%s\n", IsIconic(window)   ? "minimized"
                            : IsZoomed(window) ? "maximized"
                                               : "normal");
  return 0;
}

int resize(HWND window, int width, int height) {
  // The window's own thread answers WM_WINDOWPOSCHANGING, where the minimum size applies.
  SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  print_client(window);
  return 0;
}

BOOL CALLBACK find_static(HWND child, LPARAM found) {
  wchar_t class_name[32] = {};
  GetClassNameW(child, class_name, 32);
  if (std::wstring_view(class_name) == L"Static" && GetWindowTextLengthW(child) > 0) {
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
  }
  return TRUE;
}

int message_box_text() {
  // The system's dialog class.
  const HWND box = wait_for(L"#32770", CAPTION);
  if (box == nullptr) {
    std::printf("no message box\n");
    return 1;
  }
  HWND text = nullptr;
  EnumChildWindows(box, &find_static, reinterpret_cast<LPARAM>(&text));
  if (text == nullptr) {
    std::printf("no text in the message box\n");
    return 1;
  }
  std::printf("%s\n", utf8(window_text(text)).c_str());
  return 0;
}

int appdata() {
  wchar_t* folder = nullptr;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder) != S_OK) {
    return 1;
  }
  std::printf("%s\n", utf8(folder).c_str());
  CoTaskMemFree(folder);
  return 0;
}

int clipboard_state(HWND voran_window) {
  const char* owner = "none";
  if (const HWND owner_window = GetClipboardOwner(); owner_window != nullptr) {
    DWORD owner_process = 0;
    DWORD voran_process = 0;
    GetWindowThreadProcessId(owner_window, &owner_process);
    GetWindowThreadProcessId(voran_window, &voran_process);
    owner = owner_process == voran_process ? "voran" : "other";
  }
  std::printf("sequence=%lu text=%s owner=%s\n", GetClipboardSequenceNumber(),
              IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE ? "yes" : "no", owner);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "message-box" && argc == 2) {
    return message_box_text();
  }
  if (command == "appdata" && argc == 2) {
    return appdata();
  }
  const bool known = ((command == "info" || command == "close") && (argc == 2 || argc == 3)) ||
                     ((command == "restore" || command == "clipboard") && argc == 2) ||
                     (command == "resize" && argc == 4);
  if (!known) {
    std::fprintf(stderr,
                 "usage: window_helper info [CLASS] | resize W H | close [CLASS] | restore | "
                 "clipboard | message-box | appdata\n");
    return 2;
  }
  const std::string_view class_name = command != "resize" && argc == 3 ? argv[2] : "VORAN";
  const std::wstring wide_class(class_name.begin(), class_name.end());
  const HWND window = wait_for(wide_class.c_str(), nullptr);
  if (window == nullptr) {
    std::printf("no VORAN window\n");
    return 1;
  }
  if (command == "info") {
    return info(window);
  }
  if (command == "resize") {
    return resize(window, std::atoi(argv[2]), std::atoi(argv[3]));
  }
  if (command == "clipboard") {
    return clipboard_state(window);
  }
  if (command == "restore") {
    // Without a window manager nothing on the X side brings a minimised window back.
    ShowWindow(window, SW_RESTORE);
    print_client(window);
    return 0;
  }
  PostMessageW(window, WM_CLOSE, 0, 0);
  std::printf("ok\n");
  return 0;
}
