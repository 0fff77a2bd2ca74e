// Drawing a frame's draw lists with Dear ImGui's OpenGL 3 backend, in the GLSL dialect the
// context's version calls for, blending premultiplied colours.
#pragma once

#include <array>
#include <expected>

#include "framework/gl_version.h"
#include "framework/runner.h"
#include "toolkit/context.h"
#include "toolkit/font_atlas.h"

namespace voran::framework::win32 {

struct Renderer {
  // The font texture is one channel, spread into four by a swizzle or stored as intensity.
  bool swizzle = false;
  // The GL name of the font texture; 0 until the first frame's atlas is uploaded.
  unsigned int font_texture = 0;
};

// Starts the backend on the current ImGui and GL contexts.
std::expected<Renderer, RunError> start_renderer(GlVersion version);

// Clears the framebuffer of `width` × `height` pixels with `clear_color` and draws the frame;
// first makes the font texture anew when the atlas holds pixels (it was rebuilt), which the atlas
// then frees.
void render_frame(Renderer& renderer, toolkit::FontAtlas& fonts, toolkit::FrameOutput& frame,
                  int width, int height, const std::array<float, 4>& clear_color);

void stop_renderer(Renderer& renderer);

}  // namespace voran::framework::win32
