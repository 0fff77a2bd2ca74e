#include "clipboard/clear.h"

#include "clipboard/owner_window.h"

namespace voran::clipboard {

ClearOutcome clear_if_unchanged(platform::ClipboardApi& api,
                                platform::WindowHandle& owner_window_slot, std::uint32_t sequence) {
  const platform::WindowHandle window = ensure_owner_window(api, owner_window_slot);
  if (window == nullptr || open_clipboard(api, window)) {
    return ClearOutcome::Busy;
  }
  // The number is compared with the clipboard open, so nobody can write in between.
  ClearOutcome outcome = ClearOutcome::ChangedElsewhere;
  if (api.clipboard_sequence_number() == sequence) {
    outcome = api.empty_clipboard() ? ClearOutcome::Cleared : ClearOutcome::Busy;
  }
  api.close_clipboard();
  return outcome;
}

}  // namespace voran::clipboard
