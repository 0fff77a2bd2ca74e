// Decoding the PNG pictures the program embeds (its window icon) into 8-bit RGBA.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace voran::platform {

struct DecodedImage {
  // Rows top to bottom, four bytes a pixel.
  std::vector<std::uint8_t> rgba{};
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The picture with four channels whatever the file holds; the decoder's reason when it cannot
// be read.
std::expected<DecodedImage, std::string> decode_png(std::span<const std::uint8_t> bytes);

}  // namespace voran::platform
