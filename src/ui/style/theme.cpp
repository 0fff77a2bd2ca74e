/*
 * Builds the program's flat look from the palette of the chosen mode. apply_style first resets the
 * visuals to the toolkit's defaults for that mode, then overwrites windows, panels, fields, links,
 * warnings and the selection. After that, three helpers write the look of each widget state, the
 * spacing and the text styles. apply_theme first records the mode as the toolkit's preference,
 * then writes that same mode's style into both the dark and the light style slot.
 */
#include "ui/style/theme.h"

#include "ui/style/font_roles.h"
#include "ui/style/palette.h"

namespace voran::ui {

namespace {

using toolkit::Color32;
using toolkit::CornerRadius;
using toolkit::FontFamily;
using toolkit::Shadow;
using toolkit::Stroke;
using toolkit::TextStyle;
using toolkit::WidgetVisuals;

// Width of every border and stroke set here: windows, widget backgrounds and foregrounds, and the
// selection outline.
constexpr float STROKE_WIDTH = 1.0f;

// The loop gives all five states one base: field fill, clear weak fill, square corners, no
// expansion, a border-coloured background stroke and muted text. The lines after it change only
// what differs. Hovered and open widgets get the hover border and strong text, and active widgets
// get the accent border. The loop has to run first, because it would otherwise overwrite those
// changes.
void set_widget_states(toolkit::Widgets& widgets, const Palette& colours) {
  for (WidgetVisuals* state : {&widgets.noninteractive, &widgets.inactive, &widgets.hovered,
                               &widgets.active, &widgets.open}) {
    state->bg_fill = colours.field_fill;
    state->weak_bg_fill = toolkit::CLEAR;
    state->corner_radius = CornerRadius{};
    state->expansion = 0.0f;
    state->bg_stroke = {STROKE_WIDTH, colours.border};
    state->fg_stroke = {STROKE_WIDTH, colours.muted_text};
  }
  widgets.noninteractive.weak_bg_fill = colours.panel_fill;
  widgets.hovered.bg_stroke.color = colours.hover_border;
  widgets.hovered.fg_stroke.color = colours.strong_text;
  widgets.active.bg_stroke.color = colours.accent;
  widgets.active.fg_stroke.color = colours.strong_text;
  widgets.open.bg_stroke.color = colours.hover_border;
  widgets.open.fg_stroke.color = colours.strong_text;
}

// Fixed measures in points. Only the height of interact_size is set, so its width keeps the
// toolkit's default. The scroll bar is a 5-point bar that takes layout space. Its background and
// handle opacities are 0 when dormant, 0.4 and 0.6 when active, and 0.7 and 1.0 during
// interaction.
void set_spacing(toolkit::Spacing& spacing) {
  spacing.item_spacing = {6.0f, 4.0f};
  spacing.button_padding = {8.0f, 5.0f};
  spacing.interact_size.y = 24.0f;
  spacing.icon_width = 14.0f;
  spacing.icon_width_inner = 8.0f;
  spacing.window_margin = {.left = 12.0f, .right = 12.0f, .top = 14.0f, .bottom = 14.0f};
  spacing.scroll_content_margin = toolkit::Margin{};
  spacing.scroll = {.floating = false,
                    .bar_width = 5.0f,
                    .handle_min_length = 12.0f,
                    .bar_inner_margin = 4.0f,
                    .bar_outer_margin = 0.0f,
                    .floating_width = 2.0f,
                    .floating_allocated_width = 0.0f,
                    .foreground_color = true,
                    .dormant_background_opacity = 0.0f,
                    .active_background_opacity = 0.4f,
                    .interact_background_opacity = 0.7f,
                    .dormant_handle_opacity = 0.0f,
                    .active_handle_opacity = 0.6f,
                    .interact_handle_opacity = 1.0f,
                    .fade_strength = 0.5f,
                    .fade_size = 20.0f};
}

// Small and Button share the button family and differ only in size (10.5 against 11.5). Monospace
// and Heading use the field and title families. Body stays on the toolkit's proportional family.
void set_text_styles(toolkit::Style& style) {
  const FontFamily button = FontFamily::named(std::string{FAMILY_BUTTON});
  style.text_styles[TextStyle::Small] = {10.5f, button};
  style.text_styles[TextStyle::Body] = {12.0f, FontFamily::proportional()};
  style.text_styles[TextStyle::Monospace] = {12.0f, FontFamily::named(std::string{FAMILY_FIELD})};
  style.text_styles[TextStyle::Button] = {11.5f, button};
  style.text_styles[TextStyle::Heading] = {16.0f, FontFamily::named(std::string{FAMILY_TITLE})};
}

}  // namespace

void apply_style(bool dark, toolkit::Style& style) {
  const Palette& colours = palette(dark);
  toolkit::Visuals& visuals = style.visuals;
  // Because of this reset, every field not written below comes from the mode's defaults rather
  // than from an earlier call. Switching modes therefore leaves nothing of the previous style
  // behind.
  visuals = toolkit::default_visuals(dark);
  visuals.window_corner_radius = CornerRadius{};
  visuals.menu_corner_radius = CornerRadius{};
  visuals.window_fill = colours.window_fill;
  visuals.window_stroke = {STROKE_WIDTH, colours.border};
  visuals.window_shadow = Shadow{};
  visuals.popup_shadow = Shadow{};
  visuals.panel_fill = colours.panel_fill;
  visuals.extreme_bg_color = colours.field_fill;
  visuals.faint_bg_color = colours.field_fill;
  visuals.code_bg_color = colours.field_fill;

  visuals.hyperlink_color = colours.accent;
  visuals.warn_fg_color = colours.warning_text;
  visuals.error_fg_color = colours.error_text;
  // The selection fill is the accent made translucent by SELECTION_ALPHA, with an opaque accent
  // outline drawn around it.
  visuals.selection.bg_fill = Color32::from_rgb_alpha(colours.accent, SELECTION_ALPHA);
  visuals.selection.stroke = {STROKE_WIDTH, colours.accent};

  // Must follow the default_visuals reset above, because that reset replaces the widget states as
  // well.
  set_widget_states(visuals.widgets, colours);
  set_spacing(style.spacing);
  // Turns off pointer selection of text in labels.
  style.interaction.selectable_labels = false;
  set_text_styles(style);
}

void apply_theme(toolkit::Context& context, bool dark) {
  context.options_mut([dark](toolkit::Options& options) {
    options.theme_preference =
        dark ? toolkit::ThemePreference::Dark : toolkit::ThemePreference::Light;
  });
  // Both slots receive the style of the same mode, so the result follows `dark` whichever slot the
  // toolkit reads.
  context.options_mut([dark](toolkit::Options& options) {
    apply_style(dark, toolkit::make_mut(options.dark_style));
    apply_style(dark, toolkit::make_mut(options.light_style));
  });
}

}  // namespace voran::ui
