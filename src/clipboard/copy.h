// Copying a secret to the clipboard, marked so that Windows keeps it out of clipboard history and
// the cloud clipboard, and arming its clearing AUTO_CLEAR_DELAY later.
#pragma once

#include <cstdint>
#include <string_view>

#include "clipboard/clipboard_guard.h"
#include "platform/clipboard_api.h"
#include "platform/monotonic_clock.h"

namespace voran::clipboard {

enum class CopyOutcome : std::uint8_t {
  Copied,                // on the clipboard, and its clear armed
  ClipboardUnavailable,  // not copied; the guard is left as it was
};

// On success guard.pending is replaced by a clear due AUTO_CLEAR_DELAY from now, and a copy whose
// clear gave up is forgotten: this one took its place.
// Nothing is retried here. Every copy of the text the program made is wiped before returning,
// except the one the clipboard now owns.
// REQUIRES: `utf8_text` is well-formed UTF-8; anything else ends the process.
[[nodiscard]] CopyOutcome copy_to_clipboard(platform::ClipboardApi& api,
                                            platform::MonotonicClock& clock, ClipboardGuard& guard,
                                            std::string_view utf8_text);

}  // namespace voran::clipboard
