// The toolkit's style: visual settings with the five widget states, spacing, the scroll-bar
// style, the interaction setting and the text styles. Regions share one style and copy it only
// when they change it (see style_ref.h).
#pragma once

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <string>

#include "toolkit/color.h"
#include "toolkit/geometry.h"

namespace voran::toolkit {

struct Stroke {
  float width = 0.0f;
  Color32 color{};

  friend bool operator==(const Stroke&, const Stroke&) = default;
};

struct CornerRadius {
  float nw = 0.0f;
  float ne = 0.0f;
  float sw = 0.0f;
  float se = 0.0f;

  friend bool operator==(const CornerRadius&, const CornerRadius&) = default;

  static CornerRadius same(float radius) { return {radius, radius, radius, radius}; }
};

struct Shadow {
  Vec2 offset{};
  float blur = 0.0f;
  float spread = 0.0f;
  Color32 color{};

  friend bool operator==(const Shadow&, const Shadow&) = default;
};

// The look of a widget in one interaction state.
struct WidgetVisuals {
  // The background a widget always draws (the box of a check box).
  Color32 bg_fill{};
  // The optional background (that of a button).
  Color32 weak_bg_fill{};
  Stroke bg_stroke{};
  CornerRadius corner_radius{};
  // Text and icons.
  Stroke fg_stroke{};
  // How much a widget grows in this state.
  float expansion = 0.0f;

  friend bool operator==(const WidgetVisuals&, const WidgetVisuals&) = default;
};

struct Widgets {
  WidgetVisuals noninteractive{};
  WidgetVisuals inactive{};
  WidgetVisuals hovered{};
  WidgetVisuals active{};
  WidgetVisuals open{};

  friend bool operator==(const Widgets&, const Widgets&) = default;
};

struct Selection {
  Color32 bg_fill{};
  Stroke stroke{};

  friend bool operator==(const Selection&, const Selection&) = default;
};

struct Visuals {
  bool dark_mode = true;
  // When set, every text takes this colour instead of its widget state's.
  std::optional<Color32> override_text_color{};
  // When set, the weak text colour; otherwise the text colour at weak_text_alpha.
  std::optional<Color32> weak_text_color{};
  float weak_text_alpha = 0.6f;
  Widgets widgets{};
  Selection selection{};
  Color32 hyperlink_color{};
  Color32 faint_bg_color{};
  Color32 extreme_bg_color{};
  Color32 code_bg_color{};
  Color32 warn_fg_color{};
  Color32 error_fg_color{};
  Color32 window_fill{};
  Stroke window_stroke{};
  CornerRadius window_corner_radius{};
  Shadow window_shadow{};
  CornerRadius menu_corner_radius{};
  Shadow popup_shadow{};
  Color32 panel_fill{};
  // How much a disabled widget fades towards transparency.
  float disabled_alpha = 0.5f;

  friend bool operator==(const Visuals&, const Visuals&) = default;
};

// The toolkit's own defaults for each mode.
Visuals default_visuals(bool dark);

// The normal text colour: the override, or the foreground of non-interactive widgets.
Color32 text_color(const Visuals& visuals);
// Labels drawn weak.
Color32 weak_text_color(const Visuals& visuals);

struct ScrollStyle {
  // Drawn over the content instead of taking layout space.
  bool floating = false;
  float bar_width = 6.0f;
  float handle_min_length = 12.0f;
  float bar_inner_margin = 4.0f;
  float bar_outer_margin = 0.0f;
  // Width of a floating bar while the pointer is not over it.
  float floating_width = 2.0f;
  // Layout width reserved for a floating bar.
  float floating_allocated_width = 0.0f;
  // The handle takes the widget states' foreground colours (else their fills).
  bool foreground_color = true;
  float dormant_background_opacity = 0.0f;
  float active_background_opacity = 0.4f;
  float interact_background_opacity = 0.7f;
  float dormant_handle_opacity = 0.0f;
  float active_handle_opacity = 0.6f;
  float interact_handle_opacity = 1.0f;
  // The band along an edge beyond which content continues.
  float fade_strength = 0.5f;
  float fade_size = 20.0f;

  friend bool operator==(const ScrollStyle&, const ScrollStyle&) = default;
};

struct Spacing {
  Vec2 item_spacing{8.0f, 3.0f};
  Vec2 button_padding{4.0f, 1.0f};
  // Minimum size of interactive widgets.
  Vec2 interact_size{40.0f, 18.0f};
  float icon_width = 14.0f;
  float icon_width_inner = 8.0f;
  float icon_spacing = 4.0f;
  float indent = 18.0f;
  Margin window_margin = Margin::same(6.0f);
  // The content margin of a scroll area that sets none of its own.
  Margin scroll_content_margin{};
  ScrollStyle scroll{};

  friend bool operator==(const Spacing&, const Spacing&) = default;
};

struct Interaction {
  bool selectable_labels = true;

  friend bool operator==(const Interaction&, const Interaction&) = default;
};

// A family is an ordered list of fonts (fonts.h); these two always exist.
struct FontFamily {
  enum class Kind : std::uint8_t { Proportional, Monospace, Named };
  Kind kind = Kind::Proportional;
  std::string name{};

  static FontFamily proportional() { return {Kind::Proportional, {}}; }
  static FontFamily monospace() { return {Kind::Monospace, {}}; }
  static FontFamily named(std::string family_name) { return {Kind::Named, std::move(family_name)}; }

  friend auto operator<=>(const FontFamily&, const FontFamily&) = default;
};

struct FontId {
  float size = 12.0f;
  FontFamily family{};

  friend auto operator<=>(const FontId&, const FontId&) = default;
};

enum class TextStyle : std::uint8_t { Small, Body, Monospace, Button, Heading };

struct Style {
  std::map<TextStyle, FontId> text_styles{};
  Spacing spacing{};
  Interaction interaction{};
  Visuals visuals{};

  friend bool operator==(const Style&, const Style&) = default;
};

// The toolkit's default style for a mode.
Style default_style(bool dark);

// The font of a text style; a style missing from the table falls back to body text.
FontId text_style_font(const Style& style, TextStyle text_style);

}  // namespace voran::toolkit
