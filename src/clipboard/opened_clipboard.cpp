#include "clipboard/opened_clipboard.h"

#include <utility>

namespace voran::clipboard {

void OpenedClipboard::close() {
  if (api_ != nullptr) {
    std::exchange(api_, nullptr)->close_clipboard();
  }
}

std::optional<OpenedClipboard> open_clipboard(platform::ClipboardApi& api,
                                              platform::WindowHandle window) {
  if (!api.open_clipboard(window)) {
    return std::nullopt;
  }
  // Made in place: the guard is neither copied nor moved, so only one can ever close.
  return std::optional<OpenedClipboard>{std::in_place, api};
}

}  // namespace voran::clipboard
