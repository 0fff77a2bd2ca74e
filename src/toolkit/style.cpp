/*
 * Builds the toolkit's dark and light default looks and its default text styles, and derives text
 * colours and fonts from a style. default_style picks one palette through default_visuals and
 * pairs it with five text styles. text_color and weak_text_color read a Visuals and prefer its
 * overrides when they are set. text_style_font looks up a text style and falls back to a
 * 12.5-point proportional font when the map lacks it.
 */
#include "toolkit/style.h"

namespace voran::toolkit {

namespace {

// A grey with all three channels at `level`.
Color32 gray(std::uint8_t level) {
  return Color32::from_rgb(level, level, level);
}

// Every widget state shares a 2-point corner radius, so only the fills, the strokes and the
// expansion differ between states; expansion is 1 for hovered and active in both palettes.
WidgetVisuals state(Color32 fill, Color32 weak_fill, Stroke border, Stroke foreground,
                    float expansion) {
  return {.bg_fill = fill,
          .weak_bg_fill = weak_fill,
          .bg_stroke = border,
          .corner_radius = CornerRadius::same(2.0f),
          .fg_stroke = foreground,
          .expansion = expansion};
}

// The greys run from a 27 fill behind idle text at 140 up to 255 for active. Hovered and active
// grow by one point and thicken their foreground stroke to 1.5 and 2 points, and inactive has no
// border stroke.
Visuals dark_visuals() {
  return {
      .dark_mode = true,
      .widgets = {.noninteractive =
                      state(gray(27), gray(27), {1.0f, gray(60)}, {1.0f, gray(140)}, 0.0f),
                  .inactive = state(gray(60), gray(60), {}, {1.0f, gray(180)}, 0.0f),
                  .hovered = state(gray(70), gray(70), {1.0f, gray(150)}, {1.5f, gray(240)}, 1.0f),
                  .active = state(gray(55), gray(55), {1.0f, gray(255)}, {2.0f, gray(255)}, 1.0f),
                  .open = state(gray(45), gray(27), {1.0f, gray(60)}, {1.0f, gray(210)}, 0.0f)},
      .selection = {Color32::from_rgb(0, 92, 128), {1.0f, Color32::from_rgb(192, 222, 255)}},
      .hyperlink_color = Color32::from_rgb(90, 170, 255),
      .faint_bg_color = Color32{5, 5, 5, 0},
      .extreme_bg_color = gray(10),
      .code_bg_color = gray(64),
      .warn_fg_color = Color32::from_rgb(255, 143, 0),
      .error_fg_color = Color32::from_rgb(255, 0, 0),
      .window_fill = gray(27),
      .window_stroke = {1.0f, gray(60)},
      .window_corner_radius = CornerRadius::same(6.0f),
      .window_shadow = {{10.0f, 20.0f}, 15.0f, 0.0f, Color32{0, 0, 0, 96}},
      .menu_corner_radius = CornerRadius::same(6.0f),
      .popup_shadow = {{6.0f, 10.0f}, 8.0f, 0.0f, Color32{0, 0, 0, 96}},
      .panel_fill = gray(27)};
}

// The light palette has the dark one's structure with inverted greys, and its shadows are lighter,
// at alpha 25 against 96.
Visuals light_visuals() {
  return {
      .dark_mode = false,
      .widgets = {.noninteractive =
                      state(gray(248), gray(248), {1.0f, gray(190)}, {1.0f, gray(80)}, 0.0f),
                  .inactive = state(gray(230), gray(230), {}, {1.0f, gray(60)}, 0.0f),
                  .hovered = state(gray(220), gray(220), {1.0f, gray(105)}, {1.5f, gray(0)}, 1.0f),
                  .active = state(gray(165), gray(165), {1.0f, gray(0)}, {2.0f, gray(0)}, 1.0f),
                  .open = state(gray(220), gray(220), {1.0f, gray(160)}, {1.0f, gray(0)}, 0.0f)},
      .selection = {Color32::from_rgb(144, 209, 255), {1.0f, Color32::from_rgb(0, 83, 125)}},
      .hyperlink_color = Color32::from_rgb(0, 155, 255),
      .faint_bg_color = Color32{0, 0, 0, 0},
      .extreme_bg_color = gray(255),
      .code_bg_color = gray(230),
      .warn_fg_color = Color32::from_rgb(255, 100, 0),
      .error_fg_color = Color32::from_rgb(255, 0, 0),
      .window_fill = gray(248),
      .window_stroke = {1.0f, gray(190)},
      .window_corner_radius = CornerRadius::same(6.0f),
      .window_shadow = {{10.0f, 20.0f}, 15.0f, 0.0f, Color32{0, 0, 0, 25}},
      .menu_corner_radius = CornerRadius::same(6.0f),
      .popup_shadow = {{6.0f, 10.0f}, 8.0f, 0.0f, Color32{0, 0, 0, 25}},
      .panel_fill = gray(248)};
}

}  // namespace

Visuals default_visuals(bool dark) {
  return dark ? dark_visuals() : light_visuals();
}

// Without an override, text takes the noninteractive foreground stroke's colour: gray 140 in the
// dark look, gray 80 in the light one.
Color32 text_color(const Visuals& visuals) {
  return visuals.override_text_color.value_or(visuals.widgets.noninteractive.fg_stroke.color);
}

// Without an explicit weak colour, the normal text colour is faded by weak_text_alpha through
// gamma_multiply.
Color32 weak_text_color(const Visuals& visuals) {
  return visuals.weak_text_color.value_or(
      text_color(visuals).gamma_multiply(visuals.weak_text_alpha));
}

Style default_style(bool dark) {
  return {.text_styles = {{TextStyle::Small, {9.0f, FontFamily::proportional()}},
                          {TextStyle::Body, {12.5f, FontFamily::proportional()}},
                          {TextStyle::Monospace, {12.0f, FontFamily::monospace()}},
                          {TextStyle::Button, {12.5f, FontFamily::proportional()}},
                          {TextStyle::Heading, {18.0f, FontFamily::proportional()}}},
          .spacing = {},
          .interaction = {},
          .visuals = default_visuals(dark)};
}

// A style whose map lacks the text style still gets a font: the same 12.5-point proportional one
// the defaults give Body.
FontId text_style_font(const Style& style, TextStyle text_style) {
  if (const auto found = style.text_styles.find(text_style); found != style.text_styles.end()) {
    return found->second;
  }
  return {12.5f, FontFamily::proportional()};
}

}  // namespace voran::toolkit
