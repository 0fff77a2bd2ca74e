#include <charconv>

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/fail_fast.h"
#include "toolkit/widgets.h"

namespace voran::toolkit {

namespace {

ImVec4 im_color(Color32 color) {
  return {static_cast<float>(color.r) / 255.0f, static_cast<float>(color.g) / 255.0f,
          static_cast<float>(color.b) / 255.0f, static_cast<float>(color.a) / 255.0f};
}

std::string decimal(std::uint64_t value) {
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  return {digits, end};
}

}  // namespace

// ImGui's drag behaviour and its text input for typed values; the frame and the text take the
// style's widget states.
Response add(Ui& ui, const DragValue& drag) {
  platform::check(drag.value != nullptr && drag.min <= drag.max, "a drag field needs a range");
  const Style& style = ui.style();
  const FontId font = text_style_font(style, TextStyle::Body);
  const std::string shown = decimal(*drag.value);
  const Galley galley = layout_text(ui.ctx(), {.runs = {{shown, font, {}}}});
  const Vec2 padding = style.spacing.button_padding;
  const Vec2 size{std::max(galley.size.x + 2.0f * padding.x, style.spacing.interact_size.x),
                  std::max(galley.size.y + 2.0f * padding.y, style.spacing.interact_size.y)};
  const Rect rect = ui.allocate_space(size);
  const WidgetId id = widget_id(ui, drag.id);

  ImGuiContext& g = *GImGui;
  ImGuiWindow* window = ui.window();
  const ImGuiID field_id = ImHashStr("##value", 0, id);
  Response probe{.enabled = ui.is_enabled(), .interactive = ui.is_enabled()};
  probe.pressed_down = g.ActiveId == field_id;
  probe.hovered = g.HoveredIdPreviousFrame == field_id;
  const WidgetVisuals& before = interact_visuals(ui, probe);

  ImGui::PushFont(ui.ctx().font(font));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, im_color(ui.painter().faded(before.bg_fill)));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, im_color(ui.painter().faded(before.bg_fill)));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, im_color(ui.painter().faded(before.bg_fill)));
  ImGui::PushStyleColor(ImGuiCol_Text, im_color(ui.painter().faded(before.fg_stroke.color)));
  ImGui::PushStyleColor(ImGuiCol_TextSelectedBg, im_color(style.visuals.selection.bg_fill));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2{padding.x, std::max((size.y - font.size) / 2.0f, 0.0f)});
  ImGui::PushStyleVar(ImGuiStyleVar_DisabledAlpha, 1.0f);
  window->DC.CursorPos = {rect.min.x, rect.min.y};
  ImGui::SetNextItemWidth(rect.width());
  ImGui::BeginDisabled(!ui.is_enabled());
  ImGui::PushOverrideID(id);
  // No rounding to the format: whole numbers need none, and ImGui's rounding reads a value
  // dragged below zero (wrapped round, 20 digits) back as a signed number, which overflows.
  const bool changed = ImGui::DragScalar(
      "##value", ImGuiDataType_U64, drag.value, static_cast<float>(drag.speed), &drag.min,
      &drag.max, "%llu", ImGuiSliderFlags_AlwaysClamp | ImGuiSliderFlags_NoRoundToFormat);
  ImGui::PopID();
  ImGui::EndDisabled();
  const bool hovered = ImGui::IsItemHovered();
  const bool active = ImGui::IsItemActive();
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(5);
  ImGui::PopFont();

  Response response{.context = &ui.ctx(),
                    .rect = rect,
                    .id = field_id,
                    .enabled = ui.is_enabled(),
                    .interactive = ui.is_enabled(),
                    .hovered = hovered,
                    .pressed_down = active,
                    .changed = changed};
  const WidgetVisuals& visuals = interact_visuals(ui, response);
  ui.painter().rect_stroke(rect, visuals.corner_radius, visuals.bg_stroke);
  if (!ui.ctx().recording()) {
    return response;
  }
  response.record_index = record_widget(ui,
                                        {.type = WidgetType::DragValue,
                                         .id = response.id,
                                         .interactive = response.interactive,
                                         .text = shown,
                                         .shown_text = decimal(*drag.value),
                                         .rect = rect,
                                         .enabled = response.enabled,
                                         .hovered = hovered,
                                         .pressed = active,
                                         .text_color = visuals.fg_stroke.color,
                                         .font = font,
                                         .frame_stroke = visuals.bg_stroke,
                                         .fill = visuals.bg_fill},
                                        drag.id);
  return response;
}

}  // namespace voran::toolkit
