// The options of the one window, in points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/geometry.h"

namespace voran::framework {

// 8-bit RGBA, rows top to bottom.
struct IconData {
  std::vector<std::uint8_t> rgba{};
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The renderer always asks the driver for a double-buffered RGBA pixel format without depth,
// stencil or multisampling, leaves OpenGL's dithering on and takes the shader version from the
// driver's OpenGL version; only vertical sync is a choice.
struct RendererOptions {
  bool vsync = true;
};

struct WindowOptions {
  std::string title{};
  // Names the folder of the per-user store.
  std::string app_id{};
  std::optional<IconData> icon{};
  std::optional<toolkit::Vec2> inner_size{};
  std::optional<toolkit::Vec2> min_inner_size{};
  // The system's title bar and frame.
  bool decorations = true;
  // Centred on the primary monitor at every start.
  bool centered = false;
  bool resizable = true;
  RendererOptions renderer{};
  // Keep the window's size in the per-user store.
  bool persist_window = true;
};

}  // namespace voran::framework
