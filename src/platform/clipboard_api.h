// The system's clipboard and global memory calls, one virtual function per call and shaped like
// it, so that the clipboard code follows its steps call by call and a test double can make any
// single call fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace voran::platform {

// HWND and HGLOBAL on Windows; never dereferenced outside the system implementation.
using WindowHandle = void*;
using GlobalHandle = void*;

// The system's number of the UTF-16 text format.
inline constexpr std::uint32_t CF_UNICODETEXT_FORMAT = 13;

class ClipboardApi {
 public:
  virtual ~ClipboardApi() = default;

  // A message-only window to own the clipboard; null when it cannot be created.
  virtual WindowHandle create_owner_window() = 0;
  virtual void destroy_window(WindowHandle window) = 0;

  // False when another window holds the clipboard open or the call fails.
  virtual bool open_clipboard(WindowHandle window) = 0;
  // False when the clipboard could not be emptied.
  virtual bool empty_clipboard() = 0;
  // The number of the named format; 0 when it cannot be registered.
  virtual std::uint32_t register_clipboard_format(std::u16string_view name) = 0;
  // The handle now owned by the system; null when the data was refused and the block stays ours.
  virtual GlobalHandle set_clipboard_data(std::uint32_t format, GlobalHandle block) = 0;
  virtual std::uint32_t clipboard_sequence_number() = 0;
  // The window that emptied the clipboard last; null when none did.
  virtual WindowHandle clipboard_owner() = 0;
  virtual void close_clipboard() = 0;

  // Movable global memory of `bytes` bytes, not zeroed; null when it cannot be allocated.
  virtual GlobalHandle global_alloc_moveable(std::size_t bytes) = 0;
  // The block's memory, valid until the matching unlock; null on failure.
  virtual void* global_lock(GlobalHandle block) = 0;
  virtual void global_unlock(GlobalHandle block) = 0;
  virtual void global_free(GlobalHandle block) = 0;
};

// The system clipboard. Only the Windows build has one.
std::unique_ptr<ClipboardApi> make_system_clipboard_api();

}  // namespace voran::platform
