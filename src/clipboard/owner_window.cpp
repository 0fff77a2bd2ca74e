/*
 * Fills the caller's slot once, then returns the stored handle on every later call.
 */
#include "clipboard/owner_window.h"

namespace voran::clipboard {

platform::WindowHandle ensure_owner_window(platform::ClipboardApi& api,
                                           platform::WindowHandle& slot) {
  if (slot == nullptr) {
    slot = api.create_owner_window();
  }
  return slot;
}

}  // namespace voran::clipboard
