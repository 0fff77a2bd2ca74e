/*
 * Opens the channel address through the desktop shell and writes the outcome to the status line
 * and its error flag. Every path ends in report, which replaces the whole status line and sets the
 * flag to the inverse of success.
 */
#include "ui/frame/channel.h"

#include "text/utf8.h"
#include "ui/texts.h"

namespace voran::ui {

namespace {

void report(std::string& status, bool& status_is_error, bool opened) {
  std::string line;
  if (opened) {
    line += localized(texts::CHANNEL_OPENING_BEFORE);
    line += CHANNEL_ADDRESS;
    line += localized(texts::CHANNEL_OPENING_AFTER);
  } else {
    line += localized(texts::CHANNEL_FAILED);
    line += CHANNEL_ADDRESS;
  }
  status = std::move(line);
  // The flag is set from the same outcome as the wording, so an error colour never goes with the
  // opening text.
  status_is_error = !opened;
}

}  // namespace

bool is_white_space(char32_t c) {
  return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

void open_channel(std::string& status, bool& status_is_error, platform::DesktopApi& desktop) {
  open_channel_url(CHANNEL_URL, status, status_is_error, desktop);
}

void open_channel_url(std::string_view url, std::string& status, bool& status_is_error,
                      platform::DesktopApi& desktop) {
  bool white_space = false;
  const bool well_formed =
      text::for_each_utf8_char(url, [&white_space](text::Utf8Char c, std::size_t) {
        white_space = white_space || is_white_space(c.code_point);
      });
  // Malformed UTF-8 or any white-space code point reports failure without asking the shell;
  // otherwise the shell's own result decides.
  if (!well_formed || white_space) {
    report(status, status_is_error, false);
    return;
  }
  report(status, status_is_error, desktop.open_address(url));
}

}  // namespace voran::ui
