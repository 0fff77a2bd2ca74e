// Internal to the clipboard library: the clipboard while our window holds it open. Other programs
// cannot open it meanwhile, so every way out of a step that opened it must close it, exactly once.
#pragma once

#include <optional>

#include "platform/clipboard_api.h"

namespace voran::clipboard {

// Closes the clipboard when it goes, unless close() did already.
class OpenedClipboard {
 public:
  // For a clipboard that open_clipboard has just opened.
  explicit OpenedClipboard(platform::ClipboardApi& api) : api_(&api) {}
  ~OpenedClipboard() { close(); }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;

  // Closes it now, for what has to be read once it is closed; later calls do nothing.
  void close();

 private:
  platform::ClipboardApi* api_;  // null once closed
};

// The clipboard, opened by `window`; none when it could not be opened, and then there is nothing
// to close.
[[nodiscard]] std::optional<OpenedClipboard> open_clipboard(platform::ClipboardApi& api,
                                                            platform::WindowHandle window);

}  // namespace voran::clipboard
