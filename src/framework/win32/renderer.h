// Drawing a frame's draw lists with Dear ImGui's OpenGL 3 backend, in the GLSL dialect the
// context's version calls for, blending premultiplied colours.
#pragma once

#include <array>
#include <expected>

#include "framework/gl_version.h"
#include "framework/runner.h"
#include "toolkit/context.h"

namespace voran::framework::win32 {

struct Renderer {
  // The backend makes its device objects, the font texture among them, on its first NewFrame.
  bool device_objects_made = false;
};

// Starts the backend on the current ImGui and GL contexts.
std::expected<Renderer, RunError> start_renderer(GlVersion version);

// Clears the framebuffer of `width` × `height` pixels with `clear_color` and draws the frame;
// uploads the font texture again first when the frame says it changed.
void render_frame(Renderer& renderer, toolkit::FrameOutput& frame, int width, int height,
                  const std::array<float, 4>& clear_color);

void stop_renderer(Renderer& renderer);

}  // namespace voran::framework::win32
