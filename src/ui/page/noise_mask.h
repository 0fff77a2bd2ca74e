// The masked value: three rows of small squares, one column per visible character as far as the
// width allows, settling from a flicker into a fixed pattern after each new result. Only the
// length of the secret, the cell, the frame time and the settling progress decide a square; the
// characters of the secret never do.
#pragma once

#include <array>
#include <cstdint>

#include "toolkit/ui.h"
#include "ui/app.h"

namespace voran::ui {

inline constexpr double REVEAL_DURATION = 0.45;
inline constexpr std::uint64_t MASK_ROWS = 3;
inline constexpr float MASK_SQUARE = 5.0f;
inline constexpr float MASK_PITCH = 6.0f;
inline constexpr float MASK_ROW_HEIGHT = 19.0f;
// The first row begins this far above the area's middle: three rows span 17 points.
inline constexpr float MASK_VERTICAL_OFFSET = 8.5f;
inline constexpr double MASK_FLICKER_RATE = 30.0;
inline constexpr platform::Duration MASK_REPAINT_DELAY{0, 16'000'000};
inline constexpr std::uint64_t MASK_PATTERN_MIX = 0xa5a55a5ad3c1b7e9;
// The 64-bit golden ratio.
inline constexpr std::uint64_t MASK_TICK_MULTIPLIER = 0x9e3779b97f4a7c15;
// Levels 0 to 3 are the text colour at these opacities; level 4 and a flash are the accent.
inline constexpr std::array<float, 4> MASK_SHADES{0.30f, 0.46f, 0.64f, 0.84f};
inline constexpr float MASK_ACCENT_SHADE = 0.9f;

// MurmurHash3's 64-bit finaliser.
constexpr std::uint64_t mix64(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// The level 0..3 a cell settles at.
constexpr std::uint64_t settled_level(std::uint64_t cell) {
  return mix64(cell ^ MASK_PATTERN_MIX) & 3u;
}

// A number of seconds or columns as an unsigned count: truncated toward zero, a negative (or
// not-a-number) value gives 0, one beyond the range the largest count.
std::uint64_t saturating_count(double value);

// Paints the mask of the current result and keeps its settling going.
void noise_mask_ui(App& app, toolkit::Ui& ui);

}  // namespace voran::ui
