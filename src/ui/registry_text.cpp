#include "ui/registry_text.h"

#include "platform/registry_api.h"

namespace voran::ui {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

bool is_high_surrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool is_low_surrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

void append_utf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

std::optional<std::string> registry_value_text(std::uint32_t type,
                                               std::span<const std::uint8_t> data) {
  if (type != platform::REGISTRY_SZ && type != platform::REGISTRY_EXPAND_SZ &&
      type != platform::REGISTRY_MULTI_SZ) {
    return std::nullopt;
  }
  const std::size_t units = data.size() / 2;
  auto unit_at = [&](std::size_t i) {
    return static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  };

  std::string text;
  text.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t unit = unit_at(i);
    if (is_high_surrogate(unit) && i + 1 < units && is_low_surrogate(unit_at(i + 1))) {
      const char32_t high = unit - 0xD800u;
      const char32_t low = unit_at(i + 1) - 0xDC00u;
      append_utf8(0x10000 + (high << 10 | low), text);
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      append_utf8(REPLACEMENT_CHARACTER, text);
    } else {
      append_utf8(unit, text);
    }
  }

  while (!text.empty() && text.back() == '\0') {
    text.pop_back();
  }
  if (type == platform::REGISTRY_MULTI_SZ) {
    for (char& c : text) {
      if (c == '\0') {
        c = '\n';
      }
    }
  }
  return text;
}

}  // namespace voran::ui
