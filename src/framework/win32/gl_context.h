// The window's OpenGL context through WGL: a double-buffered RGBA pixel format without depth,
// stencil or multisampling, and a driver that reports OpenGL 2.1 or newer.
#pragma once

#include <windows.h>

#include <expected>

#include "framework/gl_version.h"
#include "framework/runner.h"

namespace voran::framework::win32 {

struct GlContext {
  HWND window = nullptr;
  HDC device = nullptr;
  HGLRC context = nullptr;
  GlVersion version{};
};

// Creates the context on `window` (whose class has CS_OWNDC) and makes it current. A driver
// below 2.1 gives an OpenGl error with the version it reported.
std::expected<GlContext, RunError> create_gl_context(HWND window, bool vsync);
void destroy_gl_context(GlContext& gl);

}  // namespace voran::framework::win32
