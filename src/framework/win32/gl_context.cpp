#include "framework/win32/gl_context.h"

#include <string>

#include <GL/gl.h>

#include "framework/win32/system_text.h"

namespace voran::framework::win32 {

namespace {

using SwapIntervalProc = BOOL(WINAPI*)(int interval);

RunError gl_error(std::string detail) {
  return {RunError::Kind::OpenGl, std::move(detail)};
}

void set_swap_interval(int interval) {
  // An extension: absent on some drivers, and then the swap is simply not synchronised.
  const PROC proc = wglGetProcAddress("wglSwapIntervalEXT");
  if (proc != nullptr) {
    reinterpret_cast<SwapIntervalProc>(reinterpret_cast<void*>(proc))(interval);
  }
}

// What a creation under way has made so far, destroyed on every failed step. A failed step's error
// text is made in its return statement, before the guard goes, so it reads the step's own error.
class ContextUnderway {
 public:
  explicit ContextUnderway(GlContext& gl) : gl_(&gl) {}
  ~ContextUnderway() {
    if (gl_ != nullptr) {
      destroy_gl_context(*gl_);
    }
  }
  ContextUnderway(const ContextUnderway&) = delete;
  ContextUnderway& operator=(const ContextUnderway&) = delete;

  // The context is complete and handed out: nothing to destroy.
  void keep() { gl_ = nullptr; }

 private:
  GlContext* gl_;
};

}  // namespace

std::expected<GlContext, RunError> create_gl_context(HWND window, bool vsync) {
  GlContext gl{.window = window, .device = GetDC(window)};
  if (gl.device == nullptr) {
    return std::unexpected(gl_error(last_error_text("GetDC")));
  }
  ContextUnderway underway{gl};
  PIXELFORMATDESCRIPTOR wanted{};
  wanted.nSize = sizeof wanted;
  wanted.nVersion = 1;
  wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  wanted.iPixelType = PFD_TYPE_RGBA;
  wanted.cColorBits = 32;
  wanted.cAlphaBits = 8;
  wanted.cDepthBits = 0;
  wanted.cStencilBits = 0;
  wanted.iLayerType = PFD_MAIN_PLANE;
  const int format = ChoosePixelFormat(gl.device, &wanted);
  if (format == 0) {
    return std::unexpected(gl_error(last_error_text("ChoosePixelFormat")));
  }
  PIXELFORMATDESCRIPTOR chosen{};
  DescribePixelFormat(gl.device, format, sizeof chosen, &chosen);
  if (!SetPixelFormat(gl.device, format, &chosen)) {
    return std::unexpected(gl_error(last_error_text("SetPixelFormat")));
  }
  gl.context = wglCreateContext(gl.device);
  if (gl.context == nullptr) {
    return std::unexpected(gl_error(last_error_text("wglCreateContext")));
  }
  if (!wglMakeCurrent(gl.device, gl.context)) {
    return std::unexpected(gl_error(last_error_text("wglMakeCurrent")));
  }
  const auto* reported = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const std::string version_text = reported != nullptr ? reported : "";
  const std::optional<GlVersion> version = parse_gl_version(version_text);
  if (!version.has_value() || *version < MINIMUM_GL_VERSION) {
    return std::unexpected(gl_error(version_text.empty()
                                        ? std::string("the driver reports no OpenGL version")
                                        : "the driver reports OpenGL \"" + version_text + "\""));
  }
  gl.version = *version;
  set_swap_interval(vsync ? 1 : 0);
  underway.keep();
  return gl;
}

void destroy_gl_context(GlContext& gl) {
  if (gl.context != nullptr) {
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(gl.context);
    gl.context = nullptr;
  }
  if (gl.device != nullptr) {
    ReleaseDC(gl.window, gl.device);
    gl.device = nullptr;
  }
}

}  // namespace voran::framework::win32
