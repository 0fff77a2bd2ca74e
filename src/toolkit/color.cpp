/*
 * Scales colours channel by channel and packs them into ImGui's 32-bit form.
 */
#include "toolkit/color.h"

#include <algorithm>
#include <cmath>

namespace voran::toolkit {

namespace {
std::uint8_t scaled(std::uint8_t channel, float factor) {
  // Rounds half up and clamps. For example, 200 × 0.5 gives 100, and 255 × 1.5 clamps to 255.
  const float value = std::floor(static_cast<float>(channel) * factor + 0.5f);
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}
}  // namespace

Color32 Color32::gamma_multiply(float factor) const {
  return {scaled(r, factor), scaled(g, factor), scaled(b, factor), scaled(a, factor)};
}

// Red goes in the lowest byte and alpha in the highest.
std::uint32_t to_imgui(Color32 color) {
  return std::uint32_t{color.r} | (std::uint32_t{color.g} << 8) | (std::uint32_t{color.b} << 16) |
         (std::uint32_t{color.a} << 24);
}

}  // namespace voran::toolkit
