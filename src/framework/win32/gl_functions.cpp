// The backend's own loader (gl3w, shipped with Dear ImGui) compiled here rather than in the
// backend: cmake/imgui.cmake builds the backend with IMGUI_IMPL_OPENGL_LOADER_CUSTOM and the
// loader's declarations, because the backend's call of the loader refuses every context below
// OpenGL 3.0, and the renderer runs on 2.1.
#include "framework/win32/gl_functions.h"

#include <string_view>

#define IMGL3W_IMPL
#include <imgui_impl_opengl3_loader.h>

namespace voran::framework::win32 {

namespace {

// What the backend only calls on newer contexts (3.0, 3.2 and 3.3) than the oldest it runs on.
bool optional_function(std::string_view name) {
  return name == "glGetStringi" || name == "glDrawElementsBaseVertex" || name == "glBindSampler";
}

}  // namespace

std::expected<void, std::string> load_gl_functions() {
  // The loader fills its table and only then compares the version with 3.0; the caller has
  // checked it against 2.1, so that answer is not ours.
  const int loaded = imgl3wInit();
  if (loaded != GL3W_OK && loaded != GL3W_ERROR_OPENGL_VERSION) {
    return std::unexpected(std::string("opengl32.dll could not be loaded"));
  }
  for (std::size_t index = 0; index < ARRAY_SIZE(proc_names); ++index) {
    if (imgl3wProcs.ptr[index] == nullptr && !optional_function(proc_names[index])) {
      return std::unexpected("the driver has no " + std::string(proc_names[index]));
    }
  }
  return {};
}

}  // namespace voran::framework::win32
