#include "toolkit/scroll_area.h"

#include <cmath>

#include <imgui.h>
#include <imgui_internal.h>

#include "toolkit/widgets.h"

namespace voran::toolkit {

namespace {

constexpr float CONTENT_UNBOUNDED = 1e6f;

float bar_space(const ScrollStyle& scroll) {
  return scroll.floating ? scroll.floating_allocated_width
                         : scroll.bar_width + scroll.bar_inner_margin + scroll.bar_outer_margin;
}

// The child window was begun at the area's largest size, before its content was known; now it
// takes the size the area has. Its rectangles decide what the pointer hovers in the next frame.
void fit_child_window(ImGuiWindow* child, Rect outer) {
  const ImVec2 size{std::max(outer.width(), 1.0f), std::max(outer.height(), 1.0f)};
  child->Size = size;
  child->SizeFull = size;
  const ImRect rect{child->Pos, {child->Pos.x + size.x, child->Pos.y + size.y}};
  child->OuterRectClipped.ClipWithFull(rect);
  child->InnerRect.ClipWithFull(rect);
  child->InnerClipRect.ClipWithFull(rect);
  child->WorkRect.ClipWithFull(rect);
}

// The bar over the area's right edge: the track and the handle, dragged to scroll.
void draw_bar(Ui& ui, const ScrollFrame& frame, ImGuiWindow* child) {
  const ScrollStyle& scroll = frame.style->spacing.scroll;
  const float view = frame.outer.height();
  const float content = view + child->ScrollMax.y;
  if (child->ScrollMax.y <= 0.0f || view <= 0.0f) {
    return;
  }
  const Rect area = frame.outer;
  const bool pointer_in_area =
      ui.ctx().pointer_position() && area.contains(*ui.ctx().pointer_position());
  const float full_x = area.max.x - scroll.bar_outer_margin;
  const Rect sensing{{full_x - scroll.bar_width, area.min.y}, {full_x, area.max.y}};
  const WidgetId bar_id = ImHashStr("bar", 0, frame.id);
  Response response = ui.interact(sensing, bar_id, Sense::click_and_drag());
  const bool interacting = response.hovered || response.pressed_down;
  const float width = scroll.floating && !interacting ? scroll.floating_width : scroll.bar_width;
  const Rect track{{full_x - width, area.min.y}, {full_x, area.max.y}};
  const float handle_length =
      std::min(std::max(view * view / content, scroll.handle_min_length), view);
  const float travel = view - handle_length;
  if (response.pressed_down) {
    const float pointer_y = ui.ctx().pointer_position().value_or(Vec2{}).y;
    const float fraction =
        travel > 0.0f
            ? std::clamp((pointer_y - area.min.y - handle_length / 2.0f) / travel, 0.0f, 1.0f)
            : 0.0f;
    ImGui::SetScrollY(child, fraction * child->ScrollMax.y);
  }
  const float scrolled = child->ScrollMax.y > 0.0f
                             ? child->ScrollTarget.y < FLT_MAX
                                   ? child->ScrollTarget.y / child->ScrollMax.y
                                   : child->Scroll.y / child->ScrollMax.y
                             : 0.0f;
  const float top = area.min.y + travel * std::clamp(scrolled, 0.0f, 1.0f);
  const Rect handle{{track.min.x, top}, {track.max.x, top + handle_length}};
  const Widgets& widgets = frame.style->visuals.widgets;
  const WidgetVisuals& state = response.pressed_down ? widgets.active
                               : response.hovered    ? widgets.hovered
                                                     : widgets.inactive;
  float track_opacity = 1.0f;
  float handle_opacity = 1.0f;
  if (scroll.floating) {
    track_opacity = interacting       ? scroll.interact_background_opacity
                    : pointer_in_area ? scroll.active_background_opacity
                                      : scroll.dormant_background_opacity;
    handle_opacity = interacting       ? scroll.interact_handle_opacity
                     : pointer_in_area ? scroll.active_handle_opacity
                                       : scroll.dormant_handle_opacity;
  }
  const Painter& painter = ui.painter();
  painter.rect_filled(track, state.corner_radius,
                      frame.style->visuals.extreme_bg_color.gamma_multiply(track_opacity));
  const Color32 handle_color = scroll.foreground_color ? state.fg_stroke.color : state.bg_fill;
  painter.rect_filled(handle, state.corner_radius, handle_color.gamma_multiply(handle_opacity));
}

// Where content continues beyond an edge, a band fades from the colour behind the area.
void draw_fades(const Ui& ui, const ScrollFrame& frame, ImGuiWindow* child) {
  const ScrollStyle& scroll = frame.style->spacing.scroll;
  if (scroll.fade_size <= 0.0f || scroll.fade_strength <= 0.0f) {
    return;
  }
  const float above = child->Scroll.y;
  const float below = child->ScrollMax.y - child->Scroll.y;
  const Rect area = frame.outer;
  const float band = std::min(scroll.fade_size, area.height() / 2.0f);
  const auto edge_color = [&](float hidden) {
    return frame.background.gamma_multiply(scroll.fade_strength *
                                           std::min(hidden / scroll.fade_size, 1.0f));
  };
  if (above > 0.0f) {
    ui.painter().vertical_gradient({area.min, {area.max.x, area.min.y + band}}, edge_color(above),
                                   CLEAR);
  }
  if (below > 0.0f) {
    ui.painter().vertical_gradient({{area.min.x, area.max.y - band}, area.max}, CLEAR,
                                   edge_color(below));
  }
}

// What the area takes of its largest size for a content of `content`.
Vec2 outer_size(const ScrollFrame& frame, Vec2 content, float bar) {
  const Vec2 full = frame.full.size();
  Vec2 outer = full;
  if (frame.auto_shrink_x) {
    outer.x =
        std::min(full.x, std::max(content.x + bar, std::min(frame.min_scrolled_size.x, content.x)));
  }
  if (frame.auto_shrink_y) {
    outer.y = std::min(full.y, std::max(content.y, std::min(frame.min_scrolled_size.y, content.y)));
  }
  return max(outer, {0.0f, 0.0f});
}

}  // namespace

std::optional<Ui> begin_scroll_area(Ui& ui, const ScrollArea& area, ScrollFrame& frame) {
  frame.id = ui.make_persistent_id(area.id_source);
  frame.id_source = area.id_source;
  frame.style = ui.style_ref();
  frame.background = ui.background();
  frame.margin = area.content_margin.value_or(ui.style().spacing.scroll_content_margin);
  frame.auto_shrink_x = area.auto_shrink_x;
  frame.auto_shrink_y = area.auto_shrink_y;
  frame.min_scrolled_size = area.min_scrolled_size;
  const ScrollStyle& scroll = ui.style().spacing.scroll;
  const Vec2 available = ui.available_size();
  // Where little room is left, an area that scrolls still gets a usable height.
  const Vec2 full{std::min(available.x, area.max_size.x),
                  std::max(std::min(available.y, area.max_size.y), area.min_scrolled_size.y)};
  frame.full = ui.peek_rect(max(full, {0.0f, 0.0f}));
  frame.outer = frame.full;
  // Whether a bar that takes layout space needs room must be known before the content is laid
  // out: the last frame's content tells.
  const auto remembered = ui.ctx().memory().content_sizes.find(frame.id);
  frame.bar_made_room = remembered != ui.ctx().memory().content_sizes.end() &&
                        remembered->second.y > frame.full.height() && bar_space(scroll) > 0.0f;
  const float bar = frame.bar_made_room ? bar_space(scroll) : 0.0f;

  ImGuiWindow* parent = ui.window();
  parent->DC.CursorPos = {frame.full.min.x, frame.full.min.y};
  // ImGui skips the content of a child window wholly outside its parent's view, unless it sizes
  // itself (which a given size overrides): the content is laid out all the same, so the keyboard
  // focus reaches its controls and brings them into view.
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                                 ImGuiWindowFlags_AlwaysAutoResize;
  // ImGui wants a size of at least one pixel; an empty area is simply not scrolled.
  const ImVec2 size{std::max(frame.full.width(), 1.0f), std::max(frame.full.height(), 1.0f)};
  frame.opened = ImGui::BeginChildEx(nullptr, frame.id, size, false, flags);
  ImGuiWindow* child = ImGui::GetCurrentWindow();
  if (!frame.opened) {
    return std::nullopt;
  }
  const Vec2 start{child->DC.CursorStartPos.x, child->DC.CursorStartPos.y};
  ui.ctx().open_focus_area(frame.id, start);
  const float content_width = full.x - bar - frame.margin.left - frame.margin.right;
  const Rect content_rect =
      Rect::from_min_size({start.x + frame.margin.left, start.y + frame.margin.top},
                          {std::max(content_width, 0.0f), CONTENT_UNBOUNDED});
  return ui.child_in_window(child, frame.id, content_rect, Layout::top_down(Align::Min));
}

void end_scroll_area(Ui& ui, Ui& content, ScrollFrame& frame) {
  ImGuiWindow* child = ImGui::GetCurrentWindow();
  const ScrollStyle& scroll = frame.style->spacing.scroll;
  if (frame.opened) {
    const Rect used = content.min_rect();
    const Vec2 start{child->DC.CursorStartPos.x, child->DC.CursorStartPos.y};
    const Vec2 size{used.max.x - start.x + frame.margin.right,
                    used.max.y - start.y + frame.margin.bottom};
    // ImGui's scroll range follows what the window holds, margins included.
    child->DC.CursorMaxPos.x = std::max(child->DC.CursorMaxPos.x, start.x + size.x);
    child->DC.CursorMaxPos.y = std::max(child->DC.CursorMaxPos.y, start.y + size.y);
    // The content size without the scroll offset, which moves the start.
    const Vec2 content_size = max(size, {0.0f, 0.0f});
    const float bar = frame.bar_made_room ? bar_space(scroll) : 0.0f;
    frame.outer = Rect::from_min_size(frame.full.min, outer_size(frame, content_size, bar));
    fit_child_window(child, frame.outer);
    ui.ctx().close_focus_area(frame.outer);

    Vec2& remembered = ui.ctx().memory().content_sizes[frame.id];
    const bool overflows = content_size.y > frame.outer.height() + 0.01f;
    const bool overflowed = remembered.y > frame.outer.height() + 0.01f;
    const bool changed = std::abs(remembered.x - content_size.x) > 0.01f ||
                         std::abs(remembered.y - content_size.y) > 0.01f;
    remembered = content_size;
    // ImGui takes the scroll range from the last frame's content, and the room for a bar that
    // takes layout space was decided by it: when either is out of date, one more frame settles
    // it. A content that fits needs nothing more.
    if (changed && (overflows || overflowed)) {
      ui.ctx().request_repaint();
    }
    // In the area's own window, after the content: ImGui draws a child window over its parent,
    // so fades and a floating bar drawn by the parent would lie under the content, and the
    // parent never has the pointer over the bar.
    draw_fades(content, frame, child);
    draw_bar(content, frame, child);
    record_widget(ui, {.type = WidgetType::ScrollArea,
                       .id = frame.id,
                       .id_path = ui.id_path(frame.id_source),
                       .rect = frame.outer,
                       .content_size = content_size});
  } else {
    // ImGui skips a child window that lies wholly outside its parent's clip rectangle: the area
    // keeps the size its content had when it was last shown, so the page around it stays put.
    const auto remembered = ui.ctx().memory().content_sizes.find(frame.id);
    if (remembered != ui.ctx().memory().content_sizes.end()) {
      const float bar = frame.bar_made_room ? bar_space(scroll) : 0.0f;
      frame.outer = Rect::from_min_size(frame.full.min, outer_size(frame, remembered->second, bar));
    }
  }
  ImGui::EndChild();
  ui.allocate_space(frame.outer.size());
}

}  // namespace voran::toolkit
