// Internal to the clipboard library: the window that opens the clipboard.
#pragma once

#include "platform/clipboard_api.h"

namespace voran::clipboard {

// The window in `slot`, created there first if the slot is empty. Null when it cannot be created;
// the slot then stays empty, so the next call tries again.
platform::WindowHandle ensure_owner_window(platform::ClipboardApi& api,
                                           platform::WindowHandle& slot);

}  // namespace voran::clipboard
