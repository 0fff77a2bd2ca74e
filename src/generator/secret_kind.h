// What is generated.
#pragma once

#include <cstdint>

namespace voran::generator {

enum class SecretKind : std::uint8_t {
  Password = 0,  // letters, digits and, on request, special characters
  Pin = 1,       // digits only
  Hex = 2,       // lower-case hexadecimal of N random bytes
  UrlSafe = 3,   // URL-safe Base64 of N random bytes, no padding
  Fernet = 4,    // URL-safe Base64 of 32 random bytes, "=" padded
};

}  // namespace voran::generator
