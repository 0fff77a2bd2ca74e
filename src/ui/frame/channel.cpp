#include "ui/frame/channel.h"

#include <optional>

#include "ui/texts.h"

namespace voran::ui {

namespace {

// The code points of a well-formed UTF-8 text; none when it is malformed.
std::optional<std::u32string> code_points(std::string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) {
      return std::nullopt;
    }
    char32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next >> 6) != 0x2) {
        return std::nullopt;
      }
      value = (value << 6) | (next & 0x3Fu);
    }
    out.push_back(value);
    at += length;
  }
  return out;
}

std::u16string to_utf16(const std::u32string& points) {
  std::u16string out;
  for (const char32_t point : points) {
    if (point >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(point));
    }
  }
  return out;
}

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
  const std::optional<std::u32string> points = code_points(url);
  bool refused = !points;
  if (points) {
    for (const char32_t point : *points) {
      refused = refused || is_white_space(point);
    }
  }
  if (refused) {
    report(status, status_is_error, false);
    return;
  }
  const std::u16string address = to_utf16(*points);
  const std::u16string verb = to_utf16(*code_points(SHELL_VERB_OPEN));
  const std::intptr_t result = desktop.shell_execute(nullptr, verb.c_str(), address.c_str(),
                                                     nullptr, nullptr, SW_SHOWNORMAL);
  report(status, status_is_error, result > 32);
}

}  // namespace voran::ui
