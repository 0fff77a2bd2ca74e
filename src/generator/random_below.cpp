/*
 * Draws four bytes at a time, reads them as a little-endian number below 2^32, and rejects any
 * draw at or above the largest multiple of n, so the accepted value modulo n is uniform. The draw
 * buffer is wiped whether the call returns an index or gives up.
 */
#include "generator/random_below.h"

#include <array>

#include "platform/fail_fast.h"
#include "platform/secret_memory.h"

namespace voran::generator {
namespace {

constexpr std::uint64_t DRAW_RANGE = std::uint64_t{1} << 32;

using DrawBuffer = std::array<std::uint8_t, 4>;

std::uint64_t read_little_endian(const DrawBuffer& draw) {
  return std::uint64_t{draw[0]} | std::uint64_t{draw[1]} << 8 | std::uint64_t{draw[2]} << 16 |
         std::uint64_t{draw[3]} << 24;
}

void wipe_draw_buffer(DrawBuffer& draw) {
  platform::wipe_secret_memory(draw.data(), draw.size());
}

}  // namespace

std::expected<std::uint64_t, GenerationError> random_below(platform::RandomSource& source,
                                                           std::uint64_t n) {
  platform::check(n >= 1 && n <= DRAW_RANGE, "random_below bound out of range");
  if (n == 1) {
    return 0;
  }
  // The zone is a multiple of n, so every index comes from exactly zone / n accepted draws.
  const std::uint64_t zone = DRAW_RANGE - DRAW_RANGE % n;
  DrawBuffer draw{};
  std::expected<std::uint64_t, GenerationError> result =
      std::unexpected(GenerationError::RandomSourceUnavailable);
  for (int attempt = 0; attempt < DRAW_ATTEMPTS; ++attempt) {
    source.fill(draw);
    const std::uint64_t value = read_little_endian(draw);
    if (value < zone) {
      result = value % n;
      break;
    }
  }
  // Wiped on both paths, so the last draw never outlives the call.
  wipe_draw_buffer(draw);
  return result;
}

}  // namespace voran::generator
