#include "clipboard/utf16.h"

#include <cstdint>

#include "platform/fail_fast.h"

namespace voran::clipboard {
namespace {

std::uint32_t byte_at(std::string_view text, std::size_t index) {
  return static_cast<unsigned char>(text[index]);
}

bool is_continuation(std::uint32_t byte) {
  return (byte & 0xC0u) == 0x80u;
}

struct Sequence {
  std::size_t length;       // bytes, lead included
  std::uint32_t lead_bits;  // the value bits the lead byte carries
  std::uint32_t minimum;    // the smallest code point of this length; below it is overlong
};

Sequence sequence_of(std::uint32_t lead) {
  if (lead < 0x80u) {
    return {1, lead, 0};
  }
  if (lead >= 0xC0u && lead < 0xE0u) {
    return {2, lead & 0x1Fu, 0x80u};
  }
  if (lead >= 0xE0u && lead < 0xF0u) {
    return {3, lead & 0x0Fu, 0x800u};
  }
  platform::check(lead >= 0xF0u && lead < 0xF8u, "malformed UTF-8 text");
  return {4, lead & 0x07u, 0x10000u};
}

}  // namespace

std::size_t utf16_unit_count(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const std::uint32_t byte = byte_at(utf8, i);
    if (byte < 0x80u) {
      count += 1;
    } else if (byte < 0xC0u) {
      // a continuation byte: its character was counted at its lead byte
    } else if (byte < 0xF0u) {
      count += 1;
    } else {
      count += 2;  // beyond U+FFFF: a surrogate pair
    }
  }
  return count;
}

generator::SecretBuffer<char16_t> to_terminated_utf16(std::string_view utf8) {
  auto out = generator::SecretBuffer<char16_t>::with_capacity(utf16_unit_count(utf8) + 1);
  std::size_t i = 0;
  while (i < utf8.size()) {
    // Only well-formed text may pass: the count above trusts the lead bytes, and a malformed
    // sequence could otherwise put a stray surrogate or an early 0 unit on the clipboard.
    const Sequence sequence = sequence_of(byte_at(utf8, i));
    platform::check(sequence.length <= utf8.size() - i, "malformed UTF-8 text");
    std::uint32_t code_point = sequence.lead_bits;
    for (std::size_t k = 1; k < sequence.length; ++k) {
      const std::uint32_t byte = byte_at(utf8, i + k);
      platform::check(is_continuation(byte), "malformed UTF-8 text");
      code_point = (code_point << 6) | (byte & 0x3Fu);
    }
    platform::check(code_point >= sequence.minimum && code_point <= 0x10FFFFu &&
                        (code_point < 0xD800u || code_point > 0xDFFFu),
                    "malformed UTF-8 text");
    if (code_point < 0x10000u) {
      out.push_back(static_cast<char16_t>(code_point));
    } else {
      const std::uint32_t offset = code_point - 0x10000u;
      out.push_back(static_cast<char16_t>(0xD800u + (offset >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00u + (offset & 0x3FFu)));
    }
    i += sequence.length;
  }
  out.push_back(u'\0');
  platform::check(out.size() == out.capacity(), "UTF-16 count and encoding disagree");
  return out;
}

}  // namespace voran::clipboard
