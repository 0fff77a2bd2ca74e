// Fuzzes the decoding of registry string values: the first byte picks the value type, the rest
// is the data as the registry would hand it over.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/registry_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::uint32_t type = data[0] % 12;
  const auto text = voran::ui::registry_value_text(type, std::span(data + 1, size - 1));
  if (text) {
    // The decoded text is never longer than three bytes of UTF-8 per UTF-16 unit.
    if (text->size() > 3 * ((size - 1) / 2)) {
      __builtin_trap();
    }
    // A multi-string keeps no NUL; trailing NULs never survive.
    if (!text->empty() && text->back() == '\0') {
      __builtin_trap();
    }
    if (type == 7 && std::string_view(*text).find('\0') != std::string_view::npos) {
      __builtin_trap();
    }
  }
  return 0;
}
