/*
 * Fills a buffer of n random bytes in one fill call and encodes them into a text reserved at 2n
 * characters. It then wipes the bytes and returns the text with its length and 8 bits of entropy
 * per byte. Fernet ignores the requested size and takes 32 bytes, and sizes outside 1 to 1024 are
 * refused before any byte is drawn.
 */
#include "generator/token.h"

#include <string_view>
#include <utility>

#include "generator/base64.h"
#include "generator/secret_buffer.h"
#include "platform/fail_fast.h"

namespace voran::generator {
namespace {

constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

void append_hex(std::span<const std::uint8_t> bytes, SecretText& out) {
  for (const std::uint8_t byte : bytes) {
    // High nibble first: byte 0xA7 gives "a", then "7".
    out.push_back(HEX_DIGITS[byte >> 4]);
    out.push_back(HEX_DIGITS[byte & 0x0Fu]);
  }
}

}  // namespace

std::expected<GeneratedSecret, GenerationError> generate_token(platform::RandomSource& source,
                                                               SecretKind kind,
                                                               std::uint64_t size) {
  platform::check(
      kind == SecretKind::Hex || kind == SecretKind::UrlSafe || kind == SecretKind::Fernet,
      "generate_token asked for a password kind");
  const std::uint64_t n = kind == SecretKind::Fernet ? FERNET_KEY_BYTES : size;
  if (n < MIN_TOKEN_BYTES || n > MAX_TOKEN_BYTES) {
    return std::unexpected(GenerationError::TokenSizeOutOfRange);
  }

  // zeroed sets the length to n, so items() spans all n bytes for fill.
  SecretBuffer<std::uint8_t> bytes = SecretBuffer<std::uint8_t>::zeroed(n);
  source.fill(bytes.items());

  // 2n covers every encoding: ⌈4n / 3⌉ ≤ 2n for n ≥ 1, and 44 ≤ 64 for a Fernet key.
  SecretText text = SecretText::with_capacity(2 * n);
  switch (kind) {
    case SecretKind::Hex:
      append_hex(bytes.items(), text);
      break;
    case SecretKind::UrlSafe:
      append_base64_url(bytes.items(), Base64Padding::None, text);
      break;
    case SecretKind::Fernet:
      append_base64_url(bytes.items(), Base64Padding::Equals, text);
      break;
    case SecretKind::Password:
    case SecretKind::Pin:
      std::unreachable();  // refused above
  }
  // The raw bytes are wiped as soon as the text no longer needs them, before the result is built.
  bytes.wipe();

  GeneratedSecret result{
      .unit = SecretUnit::bytes(n),
      .visible_length = text.size(),
      .hidden_inserted = 0,
      .entropy_bits = 8.0 * static_cast<double>(n),
      .kind = kind,
      .text = std::move(text),
  };
  // The second wipe covers the whole capacity again before the memory goes back.
  bytes.release();
  return result;
}

}  // namespace voran::generator
