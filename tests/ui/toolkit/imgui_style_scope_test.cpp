// The style scope: whatever way a scope is left, ImGui's colour and variable stacks are back where
// they were, with the values they held.
#include "toolkit/imgui_style_scope.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

const ImVec4 RED{1.0f, 0.0f, 0.0f, 1.0f};
const ImVec4 GREEN{0.0f, 1.0f, 0.0f, 1.0f};

// Exact comparison is enough: the values checked are set and restored as given, never computed.
bool same(const ImVec4& a, const ImVec4& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// What ImGui's style stacks hold at one moment.
struct StyleState {
  int colors = 0;
  int vars = 0;
  ImVec4 text{};
  ImVec4 border{};
  float alpha = 0.0f;
  ImVec2 frame_padding{};
};

// Reads through GImGui, so it needs a current ImGui context; the tests call it only inside a
// frame.
StyleState style_state() {
  const ImGuiContext& g = *GImGui;
  return {.colors = g.ColorStack.Size,
          .vars = g.StyleVarStack.Size,
          .text = g.Style.Colors[ImGuiCol_Text],
          .border = g.Style.Colors[ImGuiCol_Border],
          .alpha = g.Style.Alpha,
          .frame_padding = g.Style.FramePadding};
}

void expect_same(const StyleState& after, const StyleState& before) {
  EXPECT_EQ(after.colors, before.colors);
  EXPECT_EQ(after.vars, before.vars);
  EXPECT_TRUE(same(after.text, before.text));
  EXPECT_TRUE(same(after.border, before.border));
  EXPECT_EQ(after.alpha, before.alpha);
  EXPECT_EQ(after.frame_padding.x, before.frame_padding.x);
  EXPECT_EQ(after.frame_padding.y, before.frame_padding.y);
}

// Pushes two colours and a variable, leaves early when asked, and pushes one more variable
// otherwise; reports what it saw inside.
void styled_scope(bool leave_early, StyleState& inside) {
  ImGuiStyleScope scope;
  // Each call pushes one entry and returns the scope, so the calls chain; here two colours and one
  // variable are pushed.
  scope.color(ImGuiCol_Text, RED).color(ImGuiCol_Border, GREEN).var(ImGuiStyleVar_Alpha, 0.25f);
  inside = style_state();
  if (leave_early) {
    // Leaves with three entries pushed and not four, so the scope has to pop exactly what it
    // pushed.
    return;
  }
  // Reached only when not leaving early; it makes two variable entries in all.
  scope.var(ImGuiStyleVar_FramePadding, ImVec2{7.0f, 9.0f});
  inside = style_state();
}

class ImGuiStyleScopeTest : public ToolkitTest {};

TEST_F(ImGuiStyleScopeTest, PopsWhatItPushedOnEveryWayOut) {
  // Both ways out of styled_scope are run, each under its own trace label.
  for (const bool leave_early : {false, true}) {
    SCOPED_TRACE(leave_early ? "left early" : "left at the end");
    StyleState before;
    StyleState inside;
    StyleState after;
    frame([&](Ui&) {
      before = style_state();
      styled_scope(leave_early, inside);
      after = style_state();
    });
    EXPECT_EQ(inside.colors, before.colors + 2);
    // Alpha and FramePadding make two variable entries at the end; an early exit pushes only
    // Alpha.
    EXPECT_EQ(inside.vars, before.vars + (leave_early ? 1 : 2));
    EXPECT_TRUE(same(inside.text, RED));
    EXPECT_EQ(inside.alpha, 0.25f);
    // After the scope, the stack sizes and the text, border, alpha and padding values all match
    // those taken before it.
    expect_same(after, before);
  }
}

TEST_F(ImGuiStyleScopeTest, NestedScopesGiveBackTheOuterScopesValues) {
  StyleState before;
  StyleState between;
  StyleState after;
  frame([&](Ui&) {
    before = style_state();
    {
      ImGuiStyleScope outer;
      outer.color(ImGuiCol_Text, RED);
      {
        ImGuiStyleScope inner;
        // Pushes GREEN over the outer RED and changes alpha; both have to be undone when this
        // inner block ends.
        inner.color(ImGuiCol_Text, GREEN).var(ImGuiStyleVar_Alpha, 0.5f);
      }
      between = style_state();
    }
    after = style_state();
  });
  // Between the two scope ends, only the outer scope's single colour is still pushed.
  EXPECT_EQ(between.colors, before.colors + 1);
  EXPECT_EQ(between.vars, before.vars);
  // The text colour falls back to the outer scope's RED, not the default colour.
  EXPECT_TRUE(same(between.text, RED));
  EXPECT_EQ(between.alpha, before.alpha);
  expect_same(after, before);
}

}  // namespace
}  // namespace voran::toolkit::testing
