// The two themes as the toolkit's style: every value the look depends on, the same in both slots,
// and a dark-light-dark round trip that lands where it started.
#include "ui/style/theme.h"

#include <gtest/gtest.h>

#include "toolkit/context.h"
#include "toolkit/style.h"
#include "ui/style/font_roles.h"
#include "ui/style/palette.h"

namespace voran::ui {
namespace {

using toolkit::Color32;
using toolkit::FontFamily;
using toolkit::TextStyle;

toolkit::Style themed(bool dark) {
  toolkit::Style style = toolkit::default_style(!dark);
  apply_style(dark, style);
  return style;
}

// apply_theme writes one style into both the dark_style and light_style slots and sets
// theme_preference to match. Switching to light and back to dark must give a style equal to the
// first one, so repeated switches cannot drift.
TEST(ApplyTheme, RoundTripLandsOnTheFirstStyleAndBothSlotsAgree) {
  toolkit::Context context;
  apply_theme(context, true);
  // This copies the pointed-to Style by value, so the later apply_theme calls cannot change the
  // value that `first` is compared against.
  const toolkit::Style first = *context.options().dark_style;
  EXPECT_EQ(*context.options().light_style, first);
  EXPECT_EQ(context.options().theme_preference, toolkit::ThemePreference::Dark);

  apply_theme(context, false);
  EXPECT_EQ(*context.options().dark_style, *context.options().light_style);
  EXPECT_EQ(context.options().theme_preference, toolkit::ThemePreference::Light);
  // The light style differs from the dark one, and dark_mode is false, which shows the light style
  // also went into the dark slot.
  EXPECT_NE(*context.options().dark_style, first);
  EXPECT_FALSE(context.options().dark_style->visuals.dark_mode);

  apply_theme(context, true);
  EXPECT_EQ(*context.options().dark_style, first);
  EXPECT_EQ(*context.options().light_style, first);
}

// `drawing` keeps a StyleRef taken before the switch. The test passes only if apply_theme installs
// a new style object and leaves the old one unchanged.
TEST(ApplyTheme, AStyleStillHeldElsewhereKeepsItsLook) {
  toolkit::Context context;
  apply_theme(context, true);
  const toolkit::StyleRef drawing = context.options().dark_style;
  apply_theme(context, false);
  EXPECT_TRUE(drawing->visuals.dark_mode);
  EXPECT_EQ(drawing->visuals.window_fill, DARK_PALETTE.window_fill);
}

// Holds the expected per-theme values for the two colours the toolkit computes rather than copies
// from the palette.
struct DerivedColours {
  bool dark;
  Color32 weak_text;
  Color32 selection;
};

class DerivedColourTest : public ::testing::TestWithParam<DerivedColours> {};

// The computed weak text colour and the selection fill are checked against fixed RGBA values. Both
// text colour options must stay unset, so neither value is a stored override.
TEST_P(DerivedColourTest, WeakTextAndSelectionArePremultiplied) {
  const toolkit::Style style = themed(GetParam().dark);
  EXPECT_EQ(toolkit::weak_text_color(style.visuals), GetParam().weak_text);
  EXPECT_EQ(style.visuals.selection.bg_fill, GetParam().selection);
  EXPECT_FALSE(style.visuals.weak_text_color.has_value());
  EXPECT_FALSE(style.visuals.override_text_color.has_value());
}

// There is one case per theme, and the name generator turns the flag into the test names "dark"
// and "light".
INSTANTIATE_TEST_SUITE_P(
    Themes, DerivedColourTest,
    ::testing::Values(DerivedColours{true, {79, 79, 84, 153}, {17, 32, 33, 45}},
                      DerivedColours{false, {55, 55, 59, 153}, {0, 18, 20, 45}}),
    [](const auto& case_info) { return case_info.param.dark ? "dark" : "light"; });

class ThemeValuesTest : public ::testing::TestWithParam<bool> {};

// Each visual must trace back to one palette entry. The three background colours all share
// field_fill, and corners and shadows stay at their default-constructed values.
TEST_P(ThemeValuesTest, VisualsComeFromThePalette) {
  const bool dark = GetParam();
  const Palette& colours = palette(dark);
  const toolkit::Visuals visuals = themed(dark).visuals;
  EXPECT_EQ(visuals.dark_mode, dark);
  EXPECT_EQ(visuals.window_fill, colours.window_fill);
  EXPECT_EQ(visuals.window_stroke, (toolkit::Stroke{1.0f, colours.border}));
  EXPECT_EQ(visuals.window_corner_radius, toolkit::CornerRadius{});
  EXPECT_EQ(visuals.menu_corner_radius, toolkit::CornerRadius{});
  EXPECT_EQ(visuals.window_shadow, toolkit::Shadow{});
  EXPECT_EQ(visuals.popup_shadow, toolkit::Shadow{});
  EXPECT_EQ(visuals.panel_fill, colours.panel_fill);
  EXPECT_EQ(visuals.faint_bg_color, colours.field_fill);
  EXPECT_EQ(visuals.extreme_bg_color, colours.field_fill);
  EXPECT_EQ(visuals.code_bg_color, colours.field_fill);
  EXPECT_EQ(visuals.hyperlink_color, colours.accent);
  EXPECT_EQ(visuals.warn_fg_color, colours.warning_text);
  EXPECT_EQ(visuals.error_fg_color, colours.error_text);
  EXPECT_EQ(visuals.selection.stroke, (toolkit::Stroke{1.0f, colours.accent}));
  EXPECT_EQ(toolkit::text_color(visuals), colours.muted_text);
}

// Five widget states share the field_fill background, 1-point strokes, zero corner radius and zero
// expansion. Only noninteractive has a weak fill (panel_fill); the other four use CLEAR.
TEST_P(ThemeValuesTest, WidgetStatesDifferOnlyInBorderForegroundAndWeakFill) {
  const bool dark = GetParam();
  const Palette& c = palette(dark);
  const toolkit::Widgets widgets = themed(dark).visuals.widgets;
  // `state` is a reference into `widgets`, which is a local copy that lives for the whole test, so
  // the references stay valid through the loop.
  struct Expected {
    const toolkit::WidgetVisuals& state;
    Color32 weak_fill;
    Color32 border;
    Color32 foreground;
  };
  const Expected expected[] = {
      {widgets.noninteractive, c.panel_fill, c.border, c.muted_text},
      {widgets.inactive, toolkit::CLEAR, c.border, c.muted_text},
      {widgets.hovered, toolkit::CLEAR, c.hover_border, c.strong_text},
      {widgets.active, toolkit::CLEAR, c.accent, c.strong_text},
      {widgets.open, toolkit::CLEAR, c.hover_border, c.strong_text},
  };
  for (const Expected& e : expected) {
    EXPECT_EQ(e.state.bg_fill, c.field_fill);
    EXPECT_EQ(e.state.weak_bg_fill, e.weak_fill);
    EXPECT_EQ(e.state.bg_stroke, (toolkit::Stroke{1.0f, e.border}));
    EXPECT_EQ(e.state.fg_stroke, (toolkit::Stroke{1.0f, e.foreground}));
    EXPECT_EQ(e.state.corner_radius, toolkit::CornerRadius{});
    EXPECT_EQ(e.state.expansion, 0.0f);
  }
}

// These values are the same in both themes; the parameter only picks which theme builds the style.
TEST_P(ThemeValuesTest, SpacingScrollBarsInteractionAndTextStyles) {
  const toolkit::Style style = themed(GetParam());
  const toolkit::Spacing& spacing = style.spacing;
  EXPECT_EQ(spacing.item_spacing, (toolkit::Vec2{6.0f, 4.0f}));
  EXPECT_EQ(spacing.button_padding, (toolkit::Vec2{8.0f, 5.0f}));
  EXPECT_EQ(spacing.interact_size.y, 24.0f);
  // Only the height of interact_size is themed; the width must stay at the toolkit's default.
  EXPECT_EQ(spacing.interact_size.x, toolkit::Spacing{}.interact_size.x);
  EXPECT_EQ(spacing.icon_width, 14.0f);
  EXPECT_EQ(spacing.icon_width_inner, 8.0f);
  EXPECT_EQ(spacing.window_margin, (toolkit::Margin{12.0f, 12.0f, 14.0f, 14.0f}));
  EXPECT_EQ(spacing.scroll_content_margin, toolkit::Margin{});
  const toolkit::ScrollStyle& scroll = spacing.scroll;
  EXPECT_FALSE(scroll.floating);
  EXPECT_EQ(scroll.bar_width, 5.0f);
  EXPECT_EQ(scroll.handle_min_length, 12.0f);
  EXPECT_EQ(scroll.bar_inner_margin, 4.0f);
  EXPECT_EQ(scroll.bar_outer_margin, 0.0f);
  EXPECT_EQ(scroll.floating_width, 2.0f);
  EXPECT_EQ(scroll.floating_allocated_width, 0.0f);
  EXPECT_TRUE(scroll.foreground_color);
  // The three opacities are grouped in arrays, so one comparison reports the whole
  // dormant/active/interact set when it fails.
  EXPECT_EQ((std::array{scroll.dormant_background_opacity, scroll.active_background_opacity,
                        scroll.interact_background_opacity}),
            (std::array{0.0f, 0.4f, 0.7f}));
  EXPECT_EQ((std::array{scroll.dormant_handle_opacity, scroll.active_handle_opacity,
                        scroll.interact_handle_opacity}),
            (std::array{0.0f, 0.6f, 1.0f}));
  EXPECT_EQ(scroll.fade_strength, 0.5f);
  EXPECT_EQ(scroll.fade_size, 20.0f);
  EXPECT_FALSE(style.interaction.selectable_labels);

  // The whole map is compared, so a missing or extra text style also fails. Small and Button share
  // FAMILY_BUTTON at 10.5 and 11.5 points.
  const std::map<TextStyle, toolkit::FontId> expected{
      {TextStyle::Small, {10.5f, family(FAMILY_BUTTON)}},
      {TextStyle::Body, {12.0f, FontFamily::proportional()}},
      {TextStyle::Monospace, {12.0f, family(FAMILY_FIELD)}},
      {TextStyle::Button, {11.5f, family(FAMILY_BUTTON)}},
      {TextStyle::Heading, {16.0f, family(FAMILY_TITLE)}},
  };
  EXPECT_EQ(style.text_styles, expected);
}

// ::testing::Bool() runs the suite once with false and once with true.
INSTANTIATE_TEST_SUITE_P(Themes, ThemeValuesTest, ::testing::Bool(),
                         [](const auto& case_info) { return case_info.param ? "dark" : "light"; });

}  // namespace
}  // namespace voran::ui
