// Base64 of RFC 4648 with the URL-safe alphabet of its section 5 ("-" and "_" for "+" and "/").
#pragma once

#include <cstdint>
#include <span>

#include "generator/secret_buffer.h"

namespace voran::generator {

enum class Base64Padding : std::uint8_t { None, Equals };

// The number of characters the encoding of `byte_count` bytes takes.
std::size_t base64_length(std::size_t byte_count, Base64Padding padding);

// Appends the encoding of `bytes` to `out`, which must have room for it.
void append_base64_url(std::span<const std::uint8_t> bytes, Base64Padding padding, SecretText& out);

}  // namespace voran::generator
