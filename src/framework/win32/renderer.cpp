#include "framework/win32/renderer.h"

#include <windows.h>

#include <string>

#include <GL/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include "framework/win32/gl_functions.h"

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

}  // namespace

std::expected<Renderer, RunError> start_renderer(GlVersion version) {
  if (std::expected<void, std::string> loaded = load_gl_functions(); !loaded.has_value()) {
    return std::unexpected(RunError{RunError::Kind::Renderer, std::move(loaded.error())});
  }
  const std::string glsl{glsl_version_line(version)};
  if (!ImGui_ImplOpenGL3_Init(glsl.c_str())) {
    return std::unexpected(RunError{RunError::Kind::Renderer, "ImGui_ImplOpenGL3_Init failed"});
  }
  return Renderer{};
}

void render_frame(Renderer& renderer, toolkit::FrameOutput& frame, int width, int height,
                  const std::array<float, 4>& clear_color) {
  // The frame's draw commands name the font texture as it was while they were recorded. The
  // toolkit rebuilds its atlas at the start of a frame, so a texture made from the new atlas
  // only exists after the frame, and takes the old one's place in the commands.
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const ImTextureID recorded = atlas.TexID;
  if (frame.font_texture_changed && renderer.device_objects_made) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  // The first texture too is made only after a frame has built the atlas.
  ImGui_ImplOpenGL3_NewFrame();
  renderer.device_objects_made = true;

  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clear_color[0], clear_color[1], clear_color[2], clear_color[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  if (frame.draw_data != nullptr) {
    prepare_draw_data(*frame.draw_data, recorded, atlas.TexID);
    ImGui_ImplOpenGL3_RenderDrawData(frame.draw_data);
  }
}

void stop_renderer(Renderer& renderer) {
  ImGui_ImplOpenGL3_Shutdown();
  renderer.device_objects_made = false;
}

}  // namespace voran::framework::win32
