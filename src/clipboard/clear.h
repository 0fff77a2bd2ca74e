// Clearing the clipboard once the copy's time is up, but only if it still holds that copy.
#pragma once

#include <cstdint>

#include "clipboard/clipboard_guard.h"
#include "platform/clipboard_api.h"

namespace voran::clipboard {

// Empties the clipboard when its sequence number is still `sequence`. Creates the owner window
// into `owner_window_slot` when there is none yet. Deciding what to do with a pending clear after
// the outcome is the caller's business.
[[nodiscard]] ClearOutcome clear_if_unchanged(platform::ClipboardApi& api,
                                              platform::WindowHandle& owner_window_slot,
                                              std::uint32_t sequence);

}  // namespace voran::clipboard
