/*
 * Decodes registry string data in four steps. The bytes become UTF-16 units. The units are decoded
 * to UTF-8, with a replacement character for any unit that does not decode. Trailing NULs are
 * dropped. For multi-string values, the inner NULs become line feeds.
 */
#include "ui/registry_text.h"

#include "platform/registry_api.h"
#include "text/utf16.h"
#include "text/utf8.h"

namespace voran::ui {
namespace {

// The data as little-endian UTF-16 units; an odd last byte is no unit.
std::u16string units_of(std::span<const std::uint8_t> data) {
  std::u16string units(data.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    // The low byte comes first. For example, bytes 0x41 0x00 give u'A'.
    units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  }
  return units;
}

}  // namespace

std::optional<std::string> registry_value_text(std::uint32_t type,
                                               std::span<const std::uint8_t> data) {
  if (type != platform::REGISTRY_SZ && type != platform::REGISTRY_EXPAND_SZ &&
      type != platform::REGISTRY_MULTI_SZ) {
    return std::nullopt;
  }
  const std::u16string units = units_of(data);
  std::string decoded;
  decoded.reserve(units.size());
  for (std::size_t i = 0; i < units.size();) {
    const std::optional<text::Utf16Char> c = text::decode_utf16(units, i);
    decoded.append(text::encode_utf8(c ? c->code_point : text::REPLACEMENT_CHARACTER).view());
    // On failure the loop steps one unit, so it always makes progress.
    i += c ? c->length : 1;
  }

  // Trailing NULs are stripped first, so a multi-string's terminators never turn into trailing
  // line feeds.
  while (!decoded.empty() && decoded.back() == '\0') {
    decoded.pop_back();
  }
  if (type == platform::REGISTRY_MULTI_SZ) {
    for (char& c : decoded) {
      if (c == '\0') {
        c = '\n';
      }
    }
  }
  return decoded;
}

}  // namespace voran::ui
