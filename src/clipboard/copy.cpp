#include "clipboard/copy.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "clipboard/global_block.h"
#include "clipboard/opened_clipboard.h"
#include "clipboard/owner_window.h"
#include "clipboard/utf16.h"
#include "generator/secret_buffer.h"

namespace voran::clipboard {
namespace {

// Windows leaves a copy out of clipboard history and the cloud clipboard when these formats are
// on the clipboard beside it, each holding a DWORD 0.
constexpr std::array<std::u16string_view, 2> EXCLUSION_FORMATS{
    u"CanIncludeInClipboardHistory",
    u"CanUploadToCloudClipboard",
};

enum class FlagsOutcome : std::uint8_t {
  Set,
  NotSet,  // a flag could not be set; flags set before stay on the clipboard
};

[[nodiscard]] FlagsOutcome set_exclusion_flags(platform::ClipboardApi& api) {
  for (const std::u16string_view name : EXCLUSION_FORMATS) {
    const std::uint32_t format = api.register_clipboard_format(name);
    if (format == 0) {
      return FlagsOutcome::NotSet;
    }
    const std::uint32_t no = 0;
    std::optional<OwnedBlock> flag = alloc_global_copy(api, std::as_bytes(std::span{&no, 1}));
    if (!flag.has_value() ||
        set_clipboard_handle(std::move(*flag), format) != HandOverOutcome::Accepted) {
      return FlagsOutcome::NotSet;
    }
  }
  return FlagsOutcome::Set;
}

// Puts `text` on the clipboard beside the exclusion flags. The clipboard's sequence number right
// after, read while it is still open; nothing when the copy failed, with our block wiped and freed.
std::optional<std::uint32_t> place_on_clipboard(platform::ClipboardApi& api,
                                                platform::WindowHandle& owner_window_slot,
                                                std::span<const std::byte> text) {
  std::optional<OwnedBlock> block = alloc_global_copy(api, text);
  if (!block.has_value()) {
    return std::nullopt;
  }
  const platform::WindowHandle window = ensure_owner_window(api, owner_window_slot);
  if (window == nullptr) {
    return std::nullopt;
  }
  // Opened after the block was made: when a step before the hand-over fails, the clipboard closes
  // first, handing it back to other programs, and only then is the block wiped and freed. A text
  // the clipboard refuses is wiped and freed by the hand-over itself, before the clipboard closes.
  std::optional<OpenedClipboard> opened = open_clipboard(api, window);
  if (!opened.has_value()) {
    return std::nullopt;
  }
  if (!api.empty_clipboard() || set_exclusion_flags(api) != FlagsOutcome::Set ||
      set_clipboard_handle(std::move(*block), platform::CF_UNICODETEXT_FORMAT) !=
          HandOverOutcome::Accepted) {
    return std::nullopt;
  }
  const std::uint32_t sequence = api.clipboard_sequence_number();
  opened->close();
  // Wine's CloseClipboard adds the text formats it derives from CF_UNICODETEXT and counts each as
  // a change; Windows does not. A number that moved while the clipboard is still ours is that,
  // and a later clear must compare with it. A writer in between would have emptied the clipboard
  // and so taken it over.
  const std::uint32_t after_close = api.clipboard_sequence_number();
  if (after_close != sequence && api.clipboard_owner() == window) {
    return after_close;
  }
  return sequence;
}

}  // namespace

CopyOutcome copy_to_clipboard(platform::ClipboardApi& api, platform::MonotonicClock& clock,
                              ClipboardGuard& guard, std::string_view utf8_text) {
  // The delay runs from the moment of the request, however long the clipboard takes.
  const platform::Instant now = clock.now();
  generator::SecretBuffer<char16_t> utf16 = to_terminated_utf16(utf8_text);
  const std::optional<std::uint32_t> sequence =
      place_on_clipboard(api, guard.owner_window, std::as_bytes(utf16.items()));
  utf16.release();
  if (!sequence.has_value()) {
    return CopyOutcome::ClipboardUnavailable;
  }
  const platform::Instant due = platform::add(now, AUTO_CLEAR_DELAY);
  guard.pending = PendingClear{.due_at = due, .next_try_at = due, .sequence = *sequence};
  guard.gave_up_sequence.reset();
  return CopyOutcome::Copied;
}

}  // namespace voran::clipboard
