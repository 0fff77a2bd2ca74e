/*
 * Builds one frame on ImGui. The hook may rewrite the input, then the toolkit frame begins and the
 * application's logic runs. The interface is then built inside a borderless root window that
 * covers the whole screen.
 */
#include "framework/frame.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "toolkit/ui.h"

namespace voran::framework {

toolkit::FrameOutput run_frame(toolkit::Context& context, Application& application,
                               toolkit::RawInput input) {
  application.raw_input_hook(context, input);
  context.begin_frame(std::move(input));
  application.logic(context);

  const toolkit::Rect screen = context.screen_rect();
  ImGui::SetNextWindowPos({0.0f, 0.0f});
  ImGui::SetNextWindowSize({screen.width(), screen.height()});
  // The root is placed at the origin and sized to the screen before Begin. With these flags it
  // never moves, never comes to the front, and saves no settings.
  ImGui::Begin("##root", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove);
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  toolkit::Ui root{
      context,        window, window->ID, screen, toolkit::Layout::top_down(toolkit::Align::Min),
      context.style()};
  application.ui(context, root);
  // The root window is closed before end_frame collects the frame's output.
  ImGui::End();
  return context.end_frame();
}

}  // namespace voran::framework
