// What the program remembers about its last copy to the clipboard: when to clear it, and the
// clipboard's sequence number right after the copy, so that a later copy by someone else is
// never cleared.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/clipboard_api.h"
#include "platform/monotonic_clock.h"

namespace voran::clipboard {

inline constexpr platform::Duration AUTO_CLEAR_DELAY{30, 0};

struct PendingClear {
  platform::Instant due_at;
  // When the next attempt is made; the due time at first.
  platform::Instant next_try_at;
  std::uint32_t sequence = 0;

  friend bool operator==(const PendingClear&, const PendingClear&) = default;
};

struct ClipboardGuard {
  std::optional<PendingClear> pending;
  // The sequence number of a copy whose busy retries gave up: it may still be on the clipboard,
  // and the exit clear still tries it. Never set beside `pending`; the next successful copy
  // forgets it, as that copy replaces the content.
  std::optional<std::uint32_t> gave_up_sequence;
  // Created on first use and kept until the program ends.
  platform::WindowHandle owner_window = nullptr;
};

enum class ClearOutcome : std::uint8_t {
  ChangedElsewhere = 0,  // someone else wrote to the clipboard since our copy; left alone
  Cleared = 1,
  Busy = 2,  // the clipboard could not be opened or emptied; worth another try
};

}  // namespace voran::clipboard
