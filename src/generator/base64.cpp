/*
 * Encodes bytes as base64 with the URL-safe alphabet into a SecretText. Each full three-byte group
 * becomes four characters, and a one- or two-byte tail becomes two or three characters. The "="
 * padding is added only when Equals is asked for. base64_length predicts the count, so the caller
 * can size `out` beforehand.
 */
#include "generator/base64.h"

#include <string_view>

namespace voran::generator {
namespace {

constexpr std::string_view URL_SAFE_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr char PAD = '=';

char sextet(std::uint32_t group, int shift) {
  return URL_SAFE_ALPHABET[(group >> shift) & 0x3Fu];
}

}  // namespace

std::size_t base64_length(std::size_t byte_count, Base64Padding padding) {
  if (padding == Base64Padding::Equals) {
    return 4 * ((byte_count + 2) / 3);
  }
  // Unpadded, 4n/3 is rounded up: 5 bytes give (20 + 2) / 3 = 7 characters, four for the group and
  // three for the two-byte tail. Padded, the same 5 bytes give 8.
  return (4 * byte_count + 2) / 3;
}

void append_base64_url(std::span<const std::uint8_t> bytes, Base64Padding padding,
                       SecretText& out) {
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 |
                                std::uint32_t{bytes[i + 2]};
    out.push_back(sextet(group, 18));
    out.push_back(sextet(group, 12));
    out.push_back(sextet(group, 6));
    out.push_back(sextet(group, 0));
  }
  const std::size_t tail = bytes.size() - i;
  if (tail == 0) {
    return;
  }
  // Tail bytes take the high places as in a full group, so the missing low bits read as zero.
  std::uint32_t group = std::uint32_t{bytes[i]} << 16;
  if (tail == 2) {
    group |= std::uint32_t{bytes[i + 1]} << 8;
  }
  out.push_back(sextet(group, 18));
  out.push_back(sextet(group, 12));
  if (tail == 2) {
    out.push_back(sextet(group, 6));
  }
  if (padding == Base64Padding::Equals) {
    out.push_back(PAD);
    if (tail == 1) {
      out.push_back(PAD);
    }
  }
}

}  // namespace voran::generator
