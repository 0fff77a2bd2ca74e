// The window icon at the sizes the system asks for, scaled down from the one image the program
// embeds, so the small icon is not the system's own coarse shrink of a 256-pixel picture.
#pragma once

#include <cstdint>

#include "framework/window_options.h"

namespace voran::framework {

// `icon` as a square of `size` pixels: each pixel the average of the source pixels it covers,
// colours weighted by their alpha so transparent pixels do not darken the edges. An empty icon or
// size gives an empty icon.
IconData scale_icon(const IconData& icon, std::uint32_t size);

}  // namespace voran::framework
