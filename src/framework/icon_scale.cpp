/*
 * Box-filters an RGBA icon into a square: each output pixel averages the source rectangle mapped
 * onto it, colour weighted by alpha, alpha averaged plainly.
 */
#include "framework/icon_scale.h"

#include <algorithm>

namespace voran::framework {

IconData scale_icon(const IconData& icon, std::uint32_t size) {
  const std::uint64_t width = icon.width;
  const std::uint64_t height = icon.height;
  // A buffer that is not four bytes per source pixel yields an empty icon.
  if (size == 0 || width == 0 || height == 0 || icon.rgba.size() != width * height * 4) {
    return {};
  }
  IconData out{.rgba = std::vector<std::uint8_t>(std::size_t{size} * size * 4),
               .width = size,
               .height = size};
  for (std::uint64_t y = 0; y < size; ++y) {
    // The source rows and columns this pixel covers: at least one.
    const std::uint64_t y0 = y * height / size;
    // Shrinking 256 rows to 16 gives y=1 rows 16 to 31; enlarging 2 rows to 4 gives y=1 a raw end
    // of 1, so it reuses row 0.
    const std::uint64_t y1 = std::max(y0 + 1, (y + 1) * height / size);
    for (std::uint64_t x = 0; x < size; ++x) {
      const std::uint64_t x0 = x * width / size;
      const std::uint64_t x1 = std::max(x0 + 1, (x + 1) * width / size);
      std::uint64_t weighted[3] = {0, 0, 0};
      std::uint64_t alpha = 0;
      for (std::uint64_t sy = y0; sy < y1; ++sy) {
        for (std::uint64_t sx = x0; sx < x1; ++sx) {
          const std::uint8_t* pixel = &icon.rgba[(sy * width + sx) * 4];
          for (int channel = 0; channel < 3; ++channel) {
            weighted[channel] += std::uint64_t{pixel[channel]} * pixel[3];
          }
          alpha += pixel[3];
        }
      }
      const std::uint64_t count = (y1 - y0) * (x1 - x0);
      std::uint8_t* target = &out.rgba[(y * size + x) * 4];
      for (int channel = 0; channel < 3; ++channel) {
        target[channel] =
            static_cast<std::uint8_t>(alpha == 0 ? 0 : (weighted[channel] + alpha / 2) / alpha);
      }
      // Rounded plain mean over the covered pixel count.
      target[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
    }
  }
  return out;
}

}  // namespace voran::framework
