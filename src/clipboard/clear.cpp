#include "clipboard/clear.h"

#include <optional>

#include "clipboard/opened_clipboard.h"
#include "clipboard/owner_window.h"

namespace voran::clipboard {

ClearOutcome clear_if_unchanged(platform::ClipboardApi& api,
                                platform::WindowHandle& owner_window_slot, std::uint32_t sequence) {
  const platform::WindowHandle window = ensure_owner_window(api, owner_window_slot);
  if (window == nullptr) {
    return ClearOutcome::Busy;
  }
  const std::optional<OpenedClipboard> opened = open_clipboard(api, window);
  if (!opened.has_value()) {
    return ClearOutcome::Busy;
  }
  // The number is compared with the clipboard open, so nobody can write in between.
  if (api.clipboard_sequence_number() != sequence) {
    return ClearOutcome::ChangedElsewhere;
  }
  return api.empty_clipboard() ? ClearOutcome::Cleared : ClearOutcome::Busy;
}

}  // namespace voran::clipboard
