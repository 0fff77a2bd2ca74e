// The clipboard calls of Windows, passed through as they are: every decision about them is made
// by the portable clipboard code.
#include <windows.h>

#include <string>

#include "platform/clipboard_api.h"

namespace voran::platform {
namespace {

static_assert(CF_UNICODETEXT_FORMAT == CF_UNICODETEXT);
static_assert(sizeof(wchar_t) == sizeof(char16_t));

HWND to_hwnd(WindowHandle window) {
  return static_cast<HWND>(window);
}

class Win32ClipboardApi final : public ClipboardApi {
 public:
  WindowHandle create_owner_window() override {
    // A message-only window of a class the system already has: nothing to register, never shown.
    return CreateWindowExW(0, L"STATIC", L"VORAN clipboard", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           nullptr, nullptr);
  }

  void destroy_window(WindowHandle window) override { DestroyWindow(to_hwnd(window)); }

  bool open_clipboard(WindowHandle window) override {
    return OpenClipboard(to_hwnd(window)) != FALSE;
  }

  bool empty_clipboard() override { return EmptyClipboard() != FALSE; }

  std::uint32_t register_clipboard_format(std::u16string_view name) override {
    // The system wants a NUL-terminated name; a view has no terminator of its own.
    const std::wstring terminated(name.begin(), name.end());
    return RegisterClipboardFormatW(terminated.c_str());
  }

  GlobalHandle set_clipboard_data(std::uint32_t format, GlobalHandle block) override {
    return SetClipboardData(format, block);
  }

  std::uint32_t clipboard_sequence_number() override { return GetClipboardSequenceNumber(); }
  WindowHandle clipboard_owner() override { return GetClipboardOwner(); }

  void close_clipboard() override { CloseClipboard(); }

  GlobalHandle global_alloc_moveable(std::size_t bytes) override {
    return GlobalAlloc(GMEM_MOVEABLE, bytes);
  }

  void* global_lock(GlobalHandle block) override { return GlobalLock(block); }

  void global_unlock(GlobalHandle block) override { GlobalUnlock(block); }

  void global_free(GlobalHandle block) override { GlobalFree(block); }
};

}  // namespace

std::unique_ptr<ClipboardApi> make_system_clipboard_api() {
  return std::make_unique<Win32ClipboardApi>();
}

}  // namespace voran::platform
