// Tokens: lower-case hexadecimal, URL-safe Base64 and Fernet keys of random bytes taken from the
// system random source in one call.
#pragma once

#include <cstdint>
#include <expected>

#include "generator/generated_secret.h"
#include "generator/generation_error.h"
#include "generator/secret_kind.h"
#include "platform/random_source.h"

namespace voran::generator {

inline constexpr std::uint64_t MIN_TOKEN_BYTES = 1;
inline constexpr std::uint64_t MAX_TOKEN_BYTES = 1024;
inline constexpr std::uint64_t FERNET_KEY_BYTES = 32;

// REQUIRES: kind is Hex, UrlSafe or Fernet. Fernet always takes FERNET_KEY_BYTES, whatever
// `size` says.
std::expected<GeneratedSecret, GenerationError> generate_token(platform::RandomSource& source,
                                                               SecretKind kind, std::uint64_t size);

}  // namespace voran::generator
