// Dear ImGui's style colours and variables pushed for a scope: the guard counts what it pushed
// and pops exactly that when the scope ends, on every way out, so no count of pops can drift
// from the pushes above it.
#pragma once

#include <imgui.h>

namespace voran::toolkit {

class ImGuiStyleScope {
 public:
  ImGuiStyleScope() = default;
  ~ImGuiStyleScope() {
    ImGui::PopStyleVar(vars_);
    ImGui::PopStyleColor(colors_);
  }
  ImGuiStyleScope(const ImGuiStyleScope&) = delete;
  ImGuiStyleScope& operator=(const ImGuiStyleScope&) = delete;

  ImGuiStyleScope& color(ImGuiCol slot, const ImVec4& color) {
    ImGui::PushStyleColor(slot, color);
    ++colors_;
    return *this;
  }
  ImGuiStyleScope& var(ImGuiStyleVar slot, float value) {
    ImGui::PushStyleVar(slot, value);
    ++vars_;
    return *this;
  }
  ImGuiStyleScope& var(ImGuiStyleVar slot, const ImVec2& value) {
    ImGui::PushStyleVar(slot, value);
    ++vars_;
    return *this;
  }

 private:
  int colors_ = 0;
  int vars_ = 0;
};

}  // namespace voran::toolkit
