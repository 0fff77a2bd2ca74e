// UTF-8 as the program reads and writes it: one strict decoder, used by every reader of UTF-8
// text, and its encoder. Header only and constexpr, so the tight loops over a secret's bytes keep
// no call in between, and any layer can use it without linking more.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "text/code_point.h"

namespace voran::text {

inline constexpr std::size_t MAX_UTF8_LENGTH = 4;

// One character of a UTF-8 text.
struct Utf8Char {
  char32_t code_point = 0;
  std::size_t length = 0;  // bytes

  friend bool operator==(const Utf8Char&, const Utf8Char&) = default;
};

namespace utf8_detail {

// A byte after the lead byte: 10xxxxxx, carrying six bits.
inline constexpr unsigned CONTINUATION_MASK = 0xC0;
inline constexpr unsigned CONTINUATION_TAG = 0x80;
inline constexpr unsigned CONTINUATION_BITS = 0x3F;
inline constexpr unsigned CONTINUATION_SHIFT = 6;

// The shortest form of every scalar value, by length. Lead bytes 0xC0 and 0xC1 could only start
// an overlong form of a one-byte character and leads above 0xF4 only a code point above
// U+10FFFF, so they start no form at all.
struct Form {
  unsigned first_lead;
  unsigned last_lead;
  std::size_t length;
  unsigned lead_bits;    // the value bits the lead byte carries
  char32_t smallest;     // below it the form is overlong
  char32_t largest;      // above it the character needs a longer form
  unsigned lead_prefix;  // the lead byte's marker bits
};

inline constexpr std::array<Form, 4> FORMS{{
    {0x00, 0x7F, 1, 0x7F, 0x0000, 0x007F, 0x00},
    {0xC2, 0xDF, 2, 0x1F, 0x0080, 0x07FF, 0xC0},
    {0xE0, 0xEF, 3, 0x0F, 0x0800, 0xFFFF, 0xE0},
    {0xF0, 0xF4, 4, 0x07, 0x10000, MAX_CODE_POINT, 0xF0},
}};

constexpr const Form* form_of_lead(unsigned lead) {
  for (const Form& form : FORMS) {
    if (lead >= form.first_lead && lead <= form.last_lead) {
      return &form;
    }
  }
  return nullptr;
}

}  // namespace utf8_detail

// The character that starts at byte `at` of `text`; none when `at` is past the end or the bytes
// there are not the shortest form of a Unicode scalar value: a stray continuation byte, a lead
// byte that starts no form (0xC0, 0xC1, 0xF5 to 0xFF), a sequence cut short by the end or by a
// byte that is no continuation, an overlong form, a surrogate, or a code point above U+10FFFF.
constexpr std::optional<Utf8Char> decode_utf8(std::string_view text, std::size_t at) {
  using namespace utf8_detail;
  if (at >= text.size()) {
    return std::nullopt;
  }
  const auto lead = static_cast<unsigned char>(text[at]);
  const Form* form = form_of_lead(lead);
  if (form == nullptr || form->length > text.size() - at) {
    return std::nullopt;
  }
  char32_t value = lead & form->lead_bits;
  for (std::size_t k = 1; k < form->length; ++k) {
    const auto byte = static_cast<unsigned char>(text[at + k]);
    if ((byte & CONTINUATION_MASK) != CONTINUATION_TAG) {
      return std::nullopt;
    }
    value = (value << CONTINUATION_SHIFT) | (byte & CONTINUATION_BITS);
  }
  if (value < form->smallest || !is_scalar_value(value)) {
    return std::nullopt;
  }
  return Utf8Char{.code_point = value, .length = form->length};
}

// Calls visit(character, offset) for every character of `text` in order. Returns false when a
// malformed one is met; the characters before it have been visited then.
template <class Visit>
constexpr bool for_each_utf8_char(std::string_view text, Visit&& visit) {
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<Utf8Char> c = decode_utf8(text, at);
    if (!c) {
      return false;
    }
    visit(*c, at);
    at += c->length;
  }
  return true;
}

constexpr bool is_well_formed_utf8(std::string_view text) {
  return for_each_utf8_char(text, [](Utf8Char, std::size_t) {});
}

// The bytes of one character.
struct Utf8Bytes {
  std::array<char, MAX_UTF8_LENGTH> bytes{};
  std::size_t length = 0;

  constexpr std::string_view view() const { return {bytes.data(), length}; }
};

// The shortest form of `c`. A value that is no scalar value becomes U+FFFD, so no writer can make
// ill-formed text.
constexpr Utf8Bytes encode_utf8(char32_t c) {
  using namespace utf8_detail;
  const char32_t value = is_scalar_value(c) ? c : REPLACEMENT_CHARACTER;
  for (const Form& form : FORMS) {
    if (value > form.largest) {
      continue;
    }
    Utf8Bytes out{.length = form.length};
    char32_t rest = value;
    for (std::size_t k = form.length - 1; k > 0; --k) {
      out.bytes[k] = static_cast<char>(CONTINUATION_TAG | (rest & CONTINUATION_BITS));
      rest >>= CONTINUATION_SHIFT;
    }
    out.bytes[0] = static_cast<char>(form.lead_prefix | rest);
    return out;
  }
  return {};  // not reached: every scalar value has a form
}

}  // namespace voran::text
