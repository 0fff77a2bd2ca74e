// A region of the interface: it owns a rectangle to lay items out in, a shared style, an enabled
// state and a painter. Widgets are added to a region, which places them by its layout; nested
// regions get a part of it and hand back what they used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "toolkit/context.h"
#include "toolkit/frame_record.h"
#include "toolkit/layout.h"
#include "toolkit/painter.h"
#include "toolkit/response.h"
#include "toolkit/style_ref.h"

struct ImGuiWindow;

namespace voran::toolkit {

class IdScope;

class Ui {
 public:
  // The root region of an ImGui window.
  Ui(Context& context, ImGuiWindow* window, WidgetId id, Rect max_rect, Layout layout,
     StyleRef style);

  Context& ctx() const { return *context_; }
  ImGuiWindow* window() const { return window_; }

  // The region's style, shared until changed.
  const Style& style() const { return *style_; }
  const StyleRef& style_ref() const { return style_; }
  // The style as this region's own, copied first when still shared.
  Style& style_mut() { return make_mut(style_); }
  void set_style(StyleRef style) { style_ = std::move(style); }
  const Visuals& visuals() const { return style_->visuals; }
  Spacing& spacing_mut() { return style_mut().spacing; }

  const Layout& layout() const { return layout_; }
  bool is_enabled() const { return enabled_; }
  // Disables the region and everything added to it from now on.
  void set_enabled(bool enabled);
  // Only for restoring a saved state (save_ui_enabled_state).
  void restore_enabled(bool enabled, const Painter& painter) {
    enabled_ = enabled;
    painter_ = painter;
  }
  const Painter& painter() const { return painter_; }
  void set_painter(Painter painter) { painter_ = painter; }

  // The id scope widgets of this region take their ids from. A nested region shares its parent's
  // scope unless it is given an id source of its own; an IdScope narrows it for a while.
  WidgetId id() const { return id_; }
  // An id that stays the same from frame to frame for the same source within this region's
  // scope, wherever the widget is placed.
  WidgetId make_persistent_id(std::string_view source) const;
  // For widgets that have no id source of their own: it follows their place in the region.
  WidgetId next_auto_id();
  // The readable name of a widget with the id source `source` in this scope (only while the frame
  // is recorded; empty otherwise).
  std::string id_path(std::string_view source) const;

  // The whole rectangle the region may use.
  Rect max_rect() const { return max_rect_; }
  // The part used so far.
  Rect min_rect() const { return min_rect_; }
  // Where the next item goes: the top-left of the remaining space (its top-right when the
  // layout runs right to left).
  Vec2 cursor() const;
  Rect available_rect() const;
  Vec2 available_size() const { return available_rect().size(); }
  float available_width() const { return available_size().x; }
  float available_height() const { return available_size().y; }
  // Inside a tooltip (the frame record tells tooltip texts apart by it).
  bool in_tooltip() const { return tooltip_; }
  void mark_tooltip() { tooltip_ = true; }

  // The colour behind the region, for fades that must blend into it.
  Color32 background() const { return background_; }
  void set_background(Color32 color) { background_ = color; }

  // Where an item of `size` would be placed next, without placing it.
  Rect peek_rect(Vec2 size) const { return next_child_rect(size); }
  // Room for an item of `size`: returns the item's rectangle and advances the cursor.
  Rect allocate_space(Vec2 size);
  // The same with input sensing; the id comes from `id_source` when one is given.
  Response allocate_response(Vec2 size, Sense sense, std::string_view id_source = {});
  // Registers a rectangle already placed for sensing.
  Response interact(Rect rect, WidgetId id, Sense sense);
  void add_space(float amount);
  // Marks `rect` as used, so the region's used part grows to include it.
  void expand_to_include(Rect rect);
  // The used part is at least `size` from the region's top-left corner.
  void set_min_size(Vec2 size);

  // Panels: the top or bottom strip of the remaining rectangle, which shrinks by it.
  Rect take_top(float height);
  Rect take_bottom(float height);

  // A nested region covering `max_rect` with `layout`, in this region's id scope or, with an
  // id source, in a scope of its own; the caller hands its used part back with `end_child` (or
  // says what it used with `end_child_rect`).
  Ui child(Rect max_rect, Layout layout, std::string_view id_source = {});
  // A nested region drawn in another ImGui window (a scroll area's), in the scope `id`.
  Ui child_in_window(ImGuiWindow* window, WidgetId id, Rect max_rect, Layout layout) const;
  void end_child(const Ui& child);
  void end_child_rect(Rect used);

  // Nested regions placed in this one's remaining space.
  template <class Body>
  decltype(auto) scope(Body&& body) {
    return with_layout(layout_, std::forward<Body>(body));
  }
  template <class Body>
  decltype(auto) with_layout(Layout layout, Body&& body) {
    return allocate_ui_with_layout(available_size(), layout, std::forward<Body>(body));
  }
  // A row left to right, items centred vertically, at least the interaction height tall.
  template <class Body>
  decltype(auto) horizontal(Body&& body) {
    return allocate_ui_with_layout({available_width(), style_->spacing.interact_size.y},
                                   Layout::left_to_right(Align::Center), std::forward<Body>(body));
  }
  template <class Body>
  decltype(auto) horizontal_wrapped(Body&& body) {
    return allocate_ui_with_layout({available_width(), style_->spacing.interact_size.y},
                                   Layout::left_to_right(Align::Center).with_main_wrap(true),
                                   std::forward<Body>(body));
  }
  template <class Body>
  decltype(auto) vertical_centered(Body&& body) {
    return with_layout(Layout::top_down(Align::Center), std::forward<Body>(body));
  }
  template <class Body>
  decltype(auto) allocate_ui_with_layout(Vec2 size, Layout layout, Body&& body) {
    Ui nested = child(next_child_rect(size), layout);
    if constexpr (std::is_void_v<decltype(body(nested))>) {
      body(nested);
      end_child(nested);
    } else {
      decltype(auto) result = body(nested);
      end_child(nested);
      return result;
    }
  }
  // A region of exactly `size`, however much its content uses.
  template <class Body>
  void allocate_ui_exact(Vec2 size, Layout layout, Body&& body) {
    const Rect rect = allocate_space(size);
    Ui nested = child(rect, layout);
    body(nested);
  }

 private:
  friend class IdScope;

  Rect next_child_rect(Vec2 size) const;
  void advance_after(Rect frame);

  Context* context_;
  ImGuiWindow* window_;
  WidgetId id_;
  // The id sources of the scopes this region is in, joined by "/"; kept only while recording.
  std::string path_{};
  WidgetId auto_id_seed_;
  unsigned auto_id_counter_ = 0;
  StyleRef style_;
  Layout layout_;
  Rect max_rect_;
  Rect min_rect_;
  // The space not used yet; in a horizontal layout its height is the current row's.
  Rect cursor_;
  bool enabled_ = true;
  bool tooltip_ = false;
  Painter painter_;
  Color32 background_;
};

// The location of an object, as the source of an id scope.
struct ObjectIdentity {
  const void* address = nullptr;
};

// Widgets added to `ui` while the scope lives take their ids within `source` (a text, or the
// identity of what a row shows), so the same id sources can be used again in another scope.
class IdScope {
 public:
  IdScope(Ui& ui, std::string_view source);
  // A scope named by an object's location; it adds nothing to the readable names.
  IdScope(Ui& ui, ObjectIdentity identity);
  ~IdScope();
  IdScope(const IdScope&) = delete;
  IdScope& operator=(const IdScope&) = delete;

 private:
  Ui& ui_;
  WidgetId saved_id_;
  std::size_t saved_path_length_;
};

// A region's enabled state with its painter, saved to disable one widget and restore after.
struct UiEnabledState {
  bool enabled = true;
  Painter painter;
};
inline UiEnabledState save_ui_enabled_state(const Ui& ui) {
  return {ui.is_enabled(), ui.painter()};
}
inline void restore_ui_enabled_state(Ui& ui, const UiEnabledState& state) {
  ui.restore_enabled(state.enabled, state.painter);
}

// The style state of one widget given its response: disabled and non-interactive widgets look
// non-interactive, then active (pressed), hovered or inactive. The keyboard focus changes none of
// these: it has a mark of its own.
const WidgetVisuals& interact_visuals(const Ui& ui, const Response& response, bool open = false);

// Signs a control up for the keyboard focus in this frame, with where it stands, and scrolls it
// into view, its focus mark included, when the focus has just come to it. Ui::interact does this
// for controls it senses (Sense::control); a control that senses the pointer itself calls it.
void take_focus(Ui& ui, WidgetId id, Rect rect);

// Where a control draws the keyboard focus mark, a 1-point ring in the style's selection stroke.
enum class FocusMark : std::uint8_t {
  // FOCUS_MARK_GAP outside the box of a control with a frame of its own (or a text that runs to
  // its box's edge), in the spacing around it.
  AroundFrame,
  // Along the edge of the box of a control without a frame.
  AlongEdge,
};
inline constexpr float FOCUS_MARK_GAP = 2.0f;
// How far the mark reaches outside a control's box at most.
float focus_mark_reach(const Style& style);

// Draws the mark around the control while it shows the keyboard focus, when the frame ends, over
// whatever its window drew around it. The mark is not cut off by the scroll area or the panel that
// holds the control, except where the control itself is.
void paint_focus_mark(const Ui& ui, const Response& response, FocusMark mark);

}  // namespace voran::toolkit
