/*
 * Tests scale_icon, which resamples a square RGBA icon to a given side by averaging the source
 * pixels each target pixel covers. Colour is averaged weighted by alpha, and alpha by area, so
 * transparent pixels do not darken their neighbours. Sizes that do not divide the source, and
 * sizes larger than it, still cover every pixel. A buffer that does not match width × height × 4,
 * an empty icon or a target side of 0 gives empty pixel data.
 */
#include "framework/icon_scale.h"

#include <vector>

#include <gtest/gtest.h>

namespace voran::framework {
namespace {

// Builds a side × side icon with every pixel set to the given bytes; the pixel must have 4 bytes
// for the icon to be well formed.
IconData filled(std::uint32_t side, std::vector<std::uint8_t> pixel) {
  IconData icon{.width = side, .height = side};
  for (std::uint32_t i = 0; i < side * side; ++i) {
    icon.rgba.insert(icon.rgba.end(), pixel.begin(), pixel.end());
  }
  return icon;
}

TEST(IconScaleTest, AveragesTheCoveredPixels) {
  // A 2 × 2 of black, white, red and transparent.
  const IconData icon{.rgba = {0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 0, 0, 0},
                      .width = 2,
                      .height = 2};
  const IconData small = scale_icon(icon, 1);
  ASSERT_EQ(small.width, 1u);
  ASSERT_EQ(small.height, 1u);
  // The transparent pixel weighs nothing in the colour but a quarter in the alpha.
  EXPECT_EQ(small.rgba, (std::vector<std::uint8_t>{170, 85, 85, 191}));
}

TEST(IconScaleTest, TransparentNeighboursDoNotDarkenAnEdge) {
  IconData icon = filled(4, {0, 0, 0, 0});
  // One opaque white pixel in the top-left 2 × 2 block.
  icon.rgba[0] = icon.rgba[1] = icon.rgba[2] = icon.rgba[3] = 255;
  const IconData small = scale_icon(icon, 2);
  // Only the white pixel has weight in the colour, so it stays 255; alpha is 255 / 4 = 63.75,
  // which becomes 64.
  EXPECT_EQ((std::vector<std::uint8_t>(small.rgba.begin(), small.rgba.begin() + 4)),
            (std::vector<std::uint8_t>{255, 255, 255, 64}));
  EXPECT_EQ((std::vector<std::uint8_t>(small.rgba.begin() + 4, small.rgba.begin() + 8)),
            (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(IconScaleTest, SizesThatDoNotDivideEvenlyCoverTheWholeImage) {
  const IconData icon = filled(256, {10, 20, 30, 255});
  // None of these divides 256 evenly, and 300 scales up; a uniform icon must come out uniform, so
  // any uncovered or wrongly weighted target pixel would show a changed blue or alpha.
  for (const std::uint32_t size : {16u, 20u, 24u, 32u, 48u, 300u}) {
    const IconData scaled = scale_icon(icon, size);
    ASSERT_EQ(scaled.rgba.size(), std::size_t{size} * size * 4) << size;
    for (std::size_t at = 0; at < scaled.rgba.size(); at += 4) {
      ASSERT_EQ(scaled.rgba[at + 2], 30) << size << " at " << at;
      ASSERT_EQ(scaled.rgba[at + 3], 255) << size << " at " << at;
    }
  }
}

TEST(IconScaleTest, ABrokenIconGivesNothing) {
  IconData short_data = filled(4, {1, 2, 3, 4});
  // One byte short of 4 × 4 × 4, so the size check refuses it.
  short_data.rgba.pop_back();
  EXPECT_TRUE(scale_icon(short_data, 2).rgba.empty());
  EXPECT_TRUE(scale_icon(IconData{}, 16).rgba.empty());
  EXPECT_TRUE(scale_icon(filled(4, {1, 2, 3, 4}), 0).rgba.empty());
}

}  // namespace
}  // namespace voran::framework
