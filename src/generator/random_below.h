// Uniform random indices from the system random source, without modulo bias.
#pragma once

#include <cstdint>
#include <expected>

#include "generator/generation_error.h"
#include "platform/random_source.h"

namespace voran::generator {

// The number of 4-byte draws one call may make before it gives up.
inline constexpr int DRAW_ATTEMPTS = 128;

// An index in 0 to n − 1, each equally likely, or RandomSourceUnavailable after DRAW_ATTEMPTS
// rejected draws in a row. REQUIRES: 1 ≤ n ≤ 2^32. n = 1 returns 0 without drawing.
std::expected<std::uint64_t, GenerationError> random_below(platform::RandomSource& source,
                                                           std::uint64_t n);

}  // namespace voran::generator
