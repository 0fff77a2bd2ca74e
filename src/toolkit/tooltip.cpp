#include "toolkit/tooltip.h"

#include <cmath>

#include <imgui.h>
#include <imgui_internal.h>

#include "toolkit/widgets.h"

namespace voran::toolkit {

namespace {
// Tooltips wrap at this width, or at the window's when it is narrower.
constexpr float TOOLTIP_WIDTH = 360.0f;
}  // namespace

Ui begin_tooltip(Context& context) {
  ImGui::BeginTooltip();
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  // Channel 0 takes the frame, drawn once the content's size is known.
  window->DrawList->ChannelsSplit(2);
  window->DrawList->ChannelsSetCurrent(1);
  const StyleRef style = context.style();
  const Margin margin = style->spacing.window_margin;
  Vec2 origin{window->DC.CursorPos.x + margin.left, window->DC.CursorPos.y + margin.top};
  if (window->BeginCount > 1) {
    // Another tooltip already drawn in this frame: this one goes under it, frame to frame.
    origin.y = window->DC.CursorMaxPos.y + style->spacing.item_spacing.y + margin.top;
  }
  const float width =
      std::min(TOOLTIP_WIDTH, context.screen_rect().width() - margin.sum().x - 8.0f);
  Ui tooltip{context,
             window,
             window->ID,
             Rect::from_min_size(origin, {std::max(width, 40.0f), 1e6f}),
             Layout::top_down(Align::Min),
             style};
  tooltip.set_background(style->visuals.window_fill);
  tooltip.mark_tooltip();
  return tooltip;
}

void end_tooltip(Ui& tooltip) {
  ImGuiWindow* window = tooltip.window();
  const Visuals& visuals = tooltip.visuals();
  const Margin margin = tooltip.style().spacing.window_margin;
  const Rect frame = expand(tooltip.min_rect(), margin);
  tooltip.expand_to_include(frame);
  window->DrawList->ChannelsSetCurrent(0);
  const Painter painter{
      window->DrawList, {{-1e6f, -1e6f}, {1e6f, 1e6f}}, tooltip.ctx().pixels_per_point()};
  painter.rect_filled(frame, visuals.menu_corner_radius, visuals.window_fill);
  painter.rect_stroke(frame, visuals.menu_corner_radius, visuals.window_stroke);
  window->DrawList->ChannelsMerge();
  // ImGui sizes and places the tooltip's window by what it held in the last frame: a tooltip that
  // grew is clipped in this one, so another frame must follow, even without input.
  // (ImGui keeps the held size in whole points, floored.)
  const float held_x = std::floor(window->DC.CursorMaxPos.x - window->DC.CursorStartPos.x);
  const float held_y = std::floor(window->DC.CursorMaxPos.y - window->DC.CursorStartPos.y);
  if (held_x > window->ContentSize.x || held_y > window->ContentSize.y) {
    tooltip.ctx().request_repaint();
  }
  ImGui::EndTooltip();
}

Response& Response::on_hover_text(std::string_view text) {
  if (context == nullptr) {
    return *this;
  }
  if (record_index >= 0 && context->recording()) {
    context->record().widgets[static_cast<std::size_t>(record_index)].hover_text = text;
  }
  if (hovered && enabled) {
    Ui tooltip = begin_tooltip(*context);
    label(tooltip, RichText{text});
    end_tooltip(tooltip);
  }
  return *this;
}

Response& Response::on_hover_text(const std::function<std::string()>& make_text) {
  if (context == nullptr) {
    return *this;
  }
  const bool recorded = record_index >= 0 && context->recording();
  if (recorded || (hovered && enabled)) {
    const std::string text = make_text();
    on_hover_text(text);
  }
  return *this;
}

}  // namespace voran::toolkit
