// Passwords and PINs: digits first, one forced special character, the rest from the alphabet,
// shuffled, with optional zero-width characters between the first and the last letter or digit.
#pragma once

#include <expected>

#include "generator/generated_secret.h"
#include "generator/generation_error.h"
#include "generator/password_options.h"
#include "generator/secret_buffer.h"
#include "platform/random_source.h"

namespace voran::generator {

inline constexpr std::uint64_t MIN_PASSWORD_LENGTH = 1;
inline constexpr std::uint64_t MAX_PASSWORD_LENGTH = 256;
inline constexpr std::uint64_t MAX_HIDDEN_COUNT = 256;

// The drawn characters of a password, before they become text.
using CharBuffer = SecretBuffer<char32_t>;

// With `pin` on the result is `length` digits; specials, zero-width characters and the shell
// filter are ignored. Every random choice is one random_below call.
std::expected<GeneratedSecret, GenerationError> generate_password(platform::RandomSource& source,
                                                                  const PasswordOptions& options,
                                                                  bool pin);

// Wipes the drawn characters (spare capacity, then every element, then the length) and frees them.
inline void wipe_char_buffer(CharBuffer& drawn) {
  drawn.release();
}

}  // namespace voran::generator
