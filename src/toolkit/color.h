// 8-bit sRGB colours with premultiplied alpha, the form the toolkit stores and draws.
#pragma once

#include <cstdint>

namespace voran::toolkit {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(const Color32&, const Color32&) = default;

  static constexpr Color32 from_rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r, g, b, 255};
  }
  // From #RRGGBB, fully opaque.
  static constexpr Color32 from_hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
  }
  // Straight (not premultiplied) alpha in, premultiplied out, rounded half up.
  static constexpr Color32 from_rgb_alpha(Color32 opaque, std::uint8_t alpha) {
    return {premultiply(opaque.r, alpha), premultiply(opaque.g, alpha),
            premultiply(opaque.b, alpha), alpha};
  }

  // Every channel, alpha included, times `factor`: the colour at that opacity.
  Color32 gamma_multiply(float factor) const;

 private:
  static constexpr std::uint8_t premultiply(std::uint8_t channel, std::uint8_t alpha) {
    const unsigned product = unsigned{channel} * alpha + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
  }
};

inline constexpr Color32 CLEAR{0, 0, 0, 0};

// ImGui's packed form (ABGR in memory order RGBA). ImGui blends premultiplied colours correctly
// as long as its blend state is (ONE, ONE_MINUS_SRC_ALPHA); see the renderers.
std::uint32_t to_imgui(Color32 color);

}  // namespace voran::toolkit
