// stb_image, PNG only and from memory, compiled here once.
#include "platform/png_decoder.h"

#include <limits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// Larger sides make stb_image refuse the file, so at four bytes a pixel the buffer is at most 256
// MiB.
#define STBI_MAX_DIMENSIONS 8192
#include <stb/stb_image.h>

namespace voran::platform {

std::expected<DecodedImage, std::string> decode_png(std::span<const std::uint8_t> bytes) {
  // stb_image takes the length as an int, so a longer span is refused just like an empty one.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return std::unexpected(std::string("no PNG data"));
  }
  int width = 0;
  int height = 0;
  int channels_in_file = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels_in_file, 4);
  if (pixels == nullptr) {
    const char* reason = stbi_failure_reason();
    return std::unexpected(std::string(reason != nullptr ? reason : "unreadable PNG"));
  }
  DecodedImage image{.width = static_cast<std::uint32_t>(width),
                     .height = static_cast<std::uint32_t>(height)};
  // Four channels were requested, so the copy is width times height times four bytes, and it is
  // taken before the buffer is freed.
  image.rgba.assign(pixels, pixels + std::size_t{image.width} * image.height * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace voran::platform
