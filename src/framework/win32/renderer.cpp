#include "framework/win32/renderer.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <GL/gl.h>
#include <GL/glext.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include "framework/win32/gl_functions.h"
#include "toolkit/font_atlas.h"

namespace voran::framework::win32 {

namespace {

// The toolkit's colours, its font atlas included, carry premultiplied alpha, so the source factor
// must be one. The backend sets (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) in its render-state set-up and
// offers no option; a draw callback runs inside its loop after that set-up, so one at the front
// of every draw list (and after every state reset) puts our blend in force for all that follows.
void blend_premultiplied(const ImDrawList* /*list*/, const ImDrawCmd* /*command*/) {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Puts our blend in force at the start of every draw list and after every state reset, and
// points the commands that name the font texture `recorded` at `current` instead.
void prepare_draw_data(ImDrawData& draw_data, ImTextureID recorded, ImTextureID current) {
  for (int index = 0; index < draw_data.CmdListsCount; ++index) {
    ImDrawList& list = *draw_data.CmdLists[index];
    if (list.CmdBuffer.empty()) {
      continue;
    }
    ImVector<ImDrawCmd> commands;
    commands.reserve(list.CmdBuffer.Size + 1);
    ImDrawCmd blend{};
    blend.UserCallback = &blend_premultiplied;
    blend.ClipRect = list.CmdBuffer[0].ClipRect;
    commands.push_back(blend);
    for (const ImDrawCmd& command : list.CmdBuffer) {
      commands.push_back(command);
      if (command.UserCallback == nullptr && command.TextureId == recorded) {
        commands.back().TextureId = current;
      }
      if (command.UserCallback == ImDrawCallback_ResetRenderState) {
        commands.push_back(blend);
      }
    }
    list.CmdBuffer.swap(commands);
  }
}

// Where the texture swizzle became core; GL_R8 came in 3.0.
constexpr GlVersion SWIZZLE_VERSION{3, 3};

// The backend makes its shader and buffers together with its own texture of the font atlas in
// RGBA, which would keep a four-byte copy of the atlas in the atlas and another in the driver
// (and would bake the atlas anew once its pixels are freed). It is handed a one-pixel stand-in
// atlas for that moment, and that texture goes at once; the renderer uploads the real atlas
// itself, one byte a pixel. Made here, the device objects are there before the first frame, so
// the backend's NewFrame, which would make them, has nothing left to do and is not called.
void make_device_objects() {
  ImGuiIO& io = ImGui::GetIO();
  ImFontAtlas stand_in;
  stand_in.TexPixelsRGBA32 = static_cast<unsigned int*>(IM_ALLOC(sizeof(unsigned int)));
  *stand_in.TexPixelsRGBA32 = 0;
  stand_in.TexWidth = 1;
  stand_in.TexHeight = 1;
  ImFontAtlas* const atlas = std::exchange(io.Fonts, &stand_in);
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  io.Fonts = atlas;
}

// The font texture of one channel. The backend's shader multiplies the vertex colour by the
// texel, and the toolkit's colours are premultiplied, so a texel of coverage c must read as
// (c, c, c, c): premultiplied white. From 3.3 on it is stored as GL_R8 and the swizzle spreads
// red into all four channels. Older drivers have no swizzle; a context from wglCreateContext is a
// compatibility one, which keeps GL_INTENSITY, whose one value reads in all four channels.
// (GL_ALPHA would read as black, GL_LUMINANCE_ALPHA needs two bytes a pixel.)
GLuint make_font_texture(bool swizzle, const toolkit::FontCoverage& coverage) {
  GLint last_texture = 0;
  GLint last_alignment = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &last_alignment);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Rows of one byte a pixel start anywhere.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (swizzle) {
    const GLint red_everywhere[] = {GL_RED, GL_RED, GL_RED, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, red_everywhere);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, coverage.width, coverage.height, 0, GL_RED,
                 GL_UNSIGNED_BYTE, coverage.pixels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_INTENSITY8, coverage.width, coverage.height, 0, GL_LUMINANCE,
                 GL_UNSIGNED_BYTE, coverage.pixels.data());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, last_alignment);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
  return texture;
}

}  // namespace

std::expected<Renderer, RunError> start_renderer(GlVersion version) {
  if (std::expected<void, std::string> loaded = load_gl_functions(); !loaded.has_value()) {
    return std::unexpected(RunError{RunError::Kind::Renderer, std::move(loaded.error())});
  }
  const std::string glsl{glsl_version_line(version)};
  if (!ImGui_ImplOpenGL3_Init(glsl.c_str())) {
    return std::unexpected(RunError{RunError::Kind::Renderer, "ImGui_ImplOpenGL3_Init failed"});
  }
  make_device_objects();
  return Renderer{.swizzle = version >= SWIZZLE_VERSION};
}

void render_frame(Renderer& renderer, toolkit::FontAtlas& fonts, toolkit::FrameOutput& frame,
                  int width, int height, const std::array<float, 4>& clear_color) {
  // The frame's draw commands name the font texture as it was while they were recorded. The
  // toolkit rebuilds its atlas at the start of a frame, so a texture made from the new atlas
  // only exists after the frame, and takes the old one's place in the commands.
  const ImTextureID recorded = ImGui::GetIO().Fonts->TexID;
  if (const std::optional<toolkit::FontCoverage> coverage = fonts.coverage()) {
    if (renderer.font_texture != 0) {
      glDeleteTextures(1, &renderer.font_texture);
    }
    renderer.font_texture = make_font_texture(renderer.swizzle, *coverage);
    fonts.texture_made(
        reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(renderer.font_texture)));
  }
  const ImTextureID current = ImGui::GetIO().Fonts->TexID;

  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clear_color[0], clear_color[1], clear_color[2], clear_color[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  if (frame.draw_data != nullptr) {
    prepare_draw_data(*frame.draw_data, recorded, current);
    ImGui_ImplOpenGL3_RenderDrawData(frame.draw_data);
  }
}

void stop_renderer(Renderer& renderer) {
  if (renderer.font_texture != 0) {
    glDeleteTextures(1, &renderer.font_texture);
    renderer.font_texture = 0;
  }
  ImGui_ImplOpenGL3_Shutdown();
}

}  // namespace voran::framework::win32
