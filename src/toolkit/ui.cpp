#include "toolkit/ui.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace voran::toolkit {

namespace {

ImRect im_rect(Rect rect) {
  return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

WidgetId hash_text(std::string_view text, WidgetId seed) {
  return ImHashStr(text.data(), text.size(), seed);
}

WidgetId hash_number(unsigned number, WidgetId seed) {
  return ImHashData(&number, sizeof number, seed);
}

// The frame an item of `size` is placed in: as tall as the row in a horizontal layout, as wide
// as the region in a top-down one, and never smaller than the item, which may overflow the
// region rather than be squeezed.
Rect item_frame(Layout layout, Rect available, Rect cursor, Vec2 size) {
  switch (layout.main_dir) {
    case Direction::TopDown:
      return {available.min,
              {std::max(available.max.x, available.min.x + size.x), available.min.y + size.y}};
    case Direction::LeftToRight:
      return Rect::from_min_size(available.min, {size.x, std::max(cursor.height(), size.y)});
    case Direction::RightToLeft:
      return {{available.max.x - size.x, available.min.y},
              {available.max.x, available.min.y + std::max(cursor.height(), size.y)}};
  }
  return available;
}

// What an item uses of the region: a centred or justified item uses its whole frame across the
// main direction, so a row of small centred items is still as tall as the row.
Rect used_part(Layout layout, Rect frame, Rect item) {
  const bool whole_cross = layout.cross_justify || layout.cross_align == Align::Center;
  if (!whole_cross) {
    return item;
  }
  if (layout.is_horizontal()) {
    return {{item.min.x, frame.min.y}, {item.max.x, std::max(frame.max.y, item.max.y)}};
  }
  return {{frame.min.x, item.min.y}, {std::max(frame.max.x, item.max.x), item.max.y}};
}

// Nothing used yet. A row of centred items still becomes as tall as the row (see used_part);
// a horizontal region with the whole remaining height for room must not claim all of it.
Rect empty_used_part(Rect max_rect, Layout layout) {
  const float x = layout.main_dir == Direction::RightToLeft ? max_rect.max.x : max_rect.min.x;
  return Rect::from_min_size({x, max_rect.min.y}, {});
}

}  // namespace

Ui::Ui(Context& context, ImGuiWindow* window, WidgetId id, Rect max_rect, Layout layout,
       StyleRef style)
    : context_(&context),
      window_(window),
      id_(id),
      auto_id_seed_(hash_text("auto", id)),
      style_(std::move(style)),
      layout_(layout),
      max_rect_(max_rect),
      min_rect_(empty_used_part(max_rect, layout)),
      cursor_(max_rect),
      painter_(window->DrawList,
               {window->ClipRect.Min.x, window->ClipRect.Min.y, window->ClipRect.Max.x,
                window->ClipRect.Max.y},
               context.pixels_per_point(), context.recording() ? &context.record() : nullptr),
      background_(style_->visuals.window_fill) {}

void Ui::set_enabled(bool enabled) {
  if (!enabled && enabled_) {
    enabled_ = false;
    painter_.set_opacity(painter_.opacity() * style_->visuals.disabled_alpha);
  }
}

WidgetId Ui::make_persistent_id(std::string_view source) const {
  return hash_text(source, id_);
}

WidgetId Ui::next_auto_id() {
  return hash_number(auto_id_counter_++, auto_id_seed_);
}

std::string Ui::id_path(std::string_view source) const {
  if (!context_->recording() || source.empty()) {
    return {};
  }
  std::string path = path_;
  if (!path.empty()) {
    path += '/';
  }
  path += source;
  return path;
}

void Ui::set_min_size(Vec2 size) {
  expand_to_include(Rect::from_min_size(max_rect_.min, max(size, Vec2{})));
}

Vec2 Ui::cursor() const {
  if (layout_.main_dir == Direction::RightToLeft) {
    return {cursor_.max.x, cursor_.min.y};
  }
  return cursor_.min;
}

Rect Ui::available_rect() const {
  const float bottom = std::max(max_rect_.max.y, cursor_.max.y);
  switch (layout_.main_dir) {
    case Direction::TopDown:
      return {{max_rect_.min.x, cursor_.min.y}, {max_rect_.max.x, bottom}};
    case Direction::LeftToRight:
      return {{cursor_.min.x, cursor_.min.y}, {max_rect_.max.x, bottom}};
    case Direction::RightToLeft:
      return {{max_rect_.min.x, cursor_.min.y}, {cursor_.max.x, bottom}};
  }
  return max_rect_;
}

Rect Ui::next_child_rect(Vec2 size) const {
  const Rect frame = item_frame(layout_, available_rect(), cursor_, size);
  switch (layout_.main_dir) {
    case Direction::TopDown:
      if (layout_.cross_justify) {
        return frame;
      }
      return align_size_within(size, frame, layout_.cross_align, Align::Min);
    case Direction::LeftToRight:
      return align_size_within(size, frame, Align::Min, layout_.cross_align);
    case Direction::RightToLeft:
      return align_size_within(size, frame, Align::Max, layout_.cross_align);
  }
  return frame;
}

Rect Ui::allocate_space(Vec2 size) {
  const Vec2 spacing = style_->spacing.item_spacing;
  if (layout_.main_wrap && layout_.main_dir == Direction::LeftToRight &&
      cursor_.min.x + size.x > max_rect_.max.x && cursor_.min.x > max_rect_.min.x) {
    // The row is full: continue on a new one.
    const float row_height = style_->spacing.interact_size.y;
    cursor_.min.y = cursor_.max.y + spacing.y;
    cursor_.max.y = cursor_.min.y + row_height;
    cursor_.min.x = max_rect_.min.x;
  }
  const Rect frame = item_frame(layout_, available_rect(), cursor_, size);
  const Rect item = next_child_rect(size);
  advance_after(item);
  expand_to_include(used_part(layout_, frame, item));
  return item;
}

void Ui::advance_after(Rect frame) {
  const Vec2 spacing = style_->spacing.item_spacing;
  switch (layout_.main_dir) {
    case Direction::TopDown:
      cursor_.min.y = frame.max.y + spacing.y;
      break;
    case Direction::LeftToRight:
      cursor_.min.x = frame.max.x + spacing.x;
      cursor_.max.y = std::max(cursor_.max.y, frame.max.y);
      break;
    case Direction::RightToLeft:
      cursor_.max.x = frame.min.x - spacing.x;
      cursor_.max.y = std::max(cursor_.max.y, frame.max.y);
      break;
  }
}

void Ui::expand_to_include(Rect rect) {
  min_rect_ = union_of(min_rect_, rect);
  // ImGui sizes scroll areas and tooltips from what was laid out in their window.
  window_->DC.CursorMaxPos.x = std::max(window_->DC.CursorMaxPos.x, rect.max.x);
  window_->DC.CursorMaxPos.y = std::max(window_->DC.CursorMaxPos.y, rect.max.y);
}

void Ui::add_space(float amount) {
  switch (layout_.main_dir) {
    case Direction::TopDown:
      cursor_.min.y += amount;
      break;
    case Direction::LeftToRight:
      cursor_.min.x += amount;
      break;
    case Direction::RightToLeft:
      cursor_.max.x -= amount;
      break;
  }
}

Response Ui::allocate_response(Vec2 size, Sense sense, std::string_view id_source) {
  const Rect rect = allocate_space(size);
  return interact(rect, id_source.empty() ? next_auto_id() : make_persistent_id(id_source), sense);
}

Response Ui::interact(Rect rect, WidgetId id, Sense sense) {
  Response response{.context = context_, .rect = rect, .id = id, .enabled = enabled_};
  const ImRect bb = im_rect(rect);
  // Our ids do not come from ImGui's GetID, which is what keeps an active widget alive in 1.86:
  // without this, a press held over more than one frame is dropped and never clicks.
  ImGui::KeepAliveID(id);
  const bool visible = ImGui::ItemAdd(bb, id);
  const bool interactive = enabled_ && (sense.click || sense.drag);
  response.interactive = interactive;
  const bool focusable = interactive && sense.focusable;
  if (focusable) {
    // Also while scrolled out of view: the focus reaches it and brings it in.
    take_focus(*this, id, rect);
    response.shows_focus = context_->shows_focus(id);
    response.clicked = context_->take_activation(id);
  }
  if (!visible) {
    return response;
  }
  if (!interactive) {
    response.hovered = ImGui::ItemHoverable(bb, id) &&
                       intersection(rect, painter_.clip_rect())
                           .contains(context_->pointer_position().value_or(Vec2{-1e30f, -1e30f}));
    return response;
  }
  bool hovered = false;
  bool held = false;
  response.clicked =
      ImGui::ButtonBehavior(bb, id, &hovered, &held, ImGuiButtonFlags_MouseButtonLeft) ||
      response.clicked;
  response.hovered = hovered;
  response.pressed_down = held;
  if (focusable && held && GImGui->ActiveId == id && GImGui->ActiveIdIsJustActivated) {
    context_->focus_by_pointer(id);
  }
  response.double_clicked = hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  Memory& memory = context_->memory();
  if (sense.drag && held && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
    if (memory.dragging != id) {
      memory.dragging = id;
      response.drag_started = true;
    }
  } else if (memory.dragging == id && !held) {
    memory.dragging = 0;
  }
  return response;
}

Rect Ui::take_top(float height) {
  const Rect strip{max_rect_.min, {max_rect_.max.x, max_rect_.min.y + height}};
  max_rect_.min.y = strip.max.y;
  cursor_ = max_rect_;
  min_rect_ = empty_used_part(max_rect_, layout_);
  return strip;
}

Rect Ui::take_bottom(float height) {
  const Rect strip{{max_rect_.min.x, max_rect_.max.y - height}, max_rect_.max};
  max_rect_.max.y = strip.min.y;
  cursor_ = max_rect_;
  min_rect_ = empty_used_part(max_rect_, layout_);
  return strip;
}

Ui Ui::child(Rect max_rect, Layout layout, std::string_view id_source) {
  const WidgetId id = id_source.empty() ? id_ : make_persistent_id(id_source);
  Ui nested{*context_, window_, id, max_rect, layout, style_};
  if (context_->recording()) {
    nested.path_ = path_;
  }
  nested.auto_id_seed_ = hash_number(auto_id_counter_++, hash_text("child", auto_id_seed_));
  nested.enabled_ = enabled_;
  nested.tooltip_ = tooltip_;
  nested.painter_ = painter_;
  nested.background_ = background_;
  return nested;
}

Ui Ui::child_in_window(ImGuiWindow* window, WidgetId id, Rect max_rect, Layout layout) const {
  Ui nested{*context_, window, id, max_rect, layout, style_};
  if (context_->recording()) {
    nested.path_ = path_;
  }
  nested.auto_id_seed_ = hash_text("window", id);
  nested.enabled_ = enabled_;
  nested.tooltip_ = tooltip_;
  nested.painter_.set_opacity(painter_.opacity());
  nested.background_ = background_;
  return nested;
}

void Ui::end_child(const Ui& nested) {
  end_child_rect(nested.min_rect());
}

void Ui::end_child_rect(Rect used) {
  advance_after(used);
  expand_to_include(used);
}

IdScope::IdScope(Ui& ui, std::string_view source)
    : ui_(ui), saved_id_(ui.id_), saved_path_length_(ui.path_.size()) {
  ui.id_ = ui.make_persistent_id(source);
  if (ui.context_->recording()) {
    ui.path_ = ui.id_path(source);
  }
}

IdScope::IdScope(Ui& ui, ObjectIdentity identity)
    : ui_(ui), saved_id_(ui.id_), saved_path_length_(ui.path_.size()) {
  ui.id_ = ImHashData(&identity.address, sizeof identity.address, ui.id_);
}

IdScope::~IdScope() {
  ui_.id_ = saved_id_;
  ui_.path_.resize(saved_path_length_);
}

float focus_mark_reach(const Style& style) {
  return FOCUS_MARK_GAP + style.visuals.selection.stroke.width;
}

void take_focus(Ui& ui, WidgetId id, Rect rect) {
  Context& context = ui.ctx();
  context.add_focusable(id, rect);
  if (context.take_focus_into_view(id)) {
    // The mark too, and a point more: ImGui counts what lies within a point past the edge as in
    // view.
    const float margin = focus_mark_reach(ui.style()) + 1.0f;
    // ImGui scrolls when the next frame begins (the areas around this one too): that frame must
    // come.
    ImGui::ScrollToRect(ui.window(), im_rect(expand(rect, Margin::same(margin))));
    context.request_repaint();
  }
}

void paint_focus_mark(const Ui& ui, const Response& response, FocusMark mark) {
  if (!response.shows_focus) {
    return;
  }
  const Stroke stroke = ui.visuals().selection.stroke;
  const float reach = mark == FocusMark::AroundFrame ? focus_mark_reach(ui.style()) : 0.0f;
  const Rect ring = expand(response.rect, Margin::same(reach));
  // A control at the edge of its scroll area has no room there for a mark outside it: the mark
  // reaches past the area's clip rectangle on each side where the control is wholly in view, and
  // is cut with the control where the control is.
  const Rect clip = ui.painter().clip_rect();
  const Rect control = response.rect;
  const float pixel = 1.0f / ui.ctx().pixels_per_point();
  Rect wide = clip;
  if (control.min.x >= clip.min.x - pixel) {
    wide.min.x = std::min(clip.min.x, ring.min.x);
  }
  if (control.min.y >= clip.min.y - pixel) {
    wide.min.y = std::min(clip.min.y, ring.min.y);
  }
  if (control.max.x <= clip.max.x + pixel) {
    wide.max.x = std::max(clip.max.x, ring.max.x);
  }
  if (control.max.y <= clip.max.y + pixel) {
    wide.max.y = std::max(clip.max.y, ring.max.y);
  }
  ui.ctx().paint_focus_mark_last(ui.painter().beyond_clip(wide), ring, stroke);
}

const WidgetVisuals& interact_visuals(const Ui& ui, const Response& response, bool open) {
  const Widgets& widgets = ui.visuals().widgets;
  if (!response.interactive) {
    return widgets.noninteractive;
  }
  if (response.pressed_down) {
    return widgets.active;
  }
  if (response.hovered) {
    return widgets.hovered;
  }
  if (open) {
    return widgets.open;
  }
  return widgets.inactive;
}

}  // namespace voran::toolkit
