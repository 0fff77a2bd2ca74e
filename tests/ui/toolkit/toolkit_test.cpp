// The toolkit fixture's style and record lookups.
#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {

namespace {

// Fill and weak fill share one colour, and the border and text strokes take the other two, all 1
// point wide with 2-point corners and no expansion; a button's recorded fill therefore matches the
// state's fill whichever of the two it uses.
WidgetVisuals state(std::uint32_t border, std::uint32_t text, std::uint32_t fill) {
  return {.bg_fill = Color32::from_hex(fill),
          .weak_bg_fill = Color32::from_hex(fill),
          .bg_stroke = {1.0f, Color32::from_hex(border)},
          .corner_radius = CornerRadius::same(2.0f),
          .fg_stroke = {1.0f, Color32::from_hex(text)},
          .expansion = 0.0f};
}

}  // namespace

Style test_style() {
  // Only spacing, the scroll style, the widget states and the selection stroke are overridden;
  // every other field, disabled_alpha among them, keeps what default_style(true) gives.
  Style style = default_style(true);
  style.spacing.item_spacing = {6.0f, 4.0f};
  style.spacing.button_padding = {8.0f, 5.0f};
  style.spacing.interact_size = {40.0f, 24.0f};
  style.spacing.scroll =
      ScrollStyle{.floating = false, .bar_width = 6.0f, .bar_inner_margin = 4.0f};
  style.visuals.widgets = {.noninteractive = state(0x101010, 0x202020, 0x303030),
                           .inactive = state(0xA00000, 0xA00001, 0xA00002),
                           .hovered = state(0x00B000, 0x00B001, 0x00B002),
                           .active = state(0x0000C0, 0x0000C1, 0x0000C2),
                           .open = state(0xD0D000, 0xD0D001, 0xD0D002)};
  style.visuals.selection.stroke = FOCUS_MARK;
  return style;
}

std::optional<WidgetRecord> find_record(const FrameRecord& record, std::string_view text,
                                        std::optional<WidgetType> type) {
  // A missing type matches every record, so with duplicate texts the earliest record wins whatever
  // its type; passing a type skips over the others.
  for (const WidgetRecord& widget : record.widgets) {
    if (widget.text == text && (!type || widget.type == *type)) {
      return widget;
    }
  }
  return std::nullopt;
}

ToolkitTest::ToolkitTest() {
  use_style(test_style());
}

void ToolkitTest::use_style(Style style) {
  // The preference is set to dark together with the dark style, so the style passed in sits in the
  // slot that the preference selects.
  runner.context().options_mut([&](Options& options) {
    options.theme_preference = ThemePreference::Dark;
    options.dark_style = make_style_ref(std::move(style));
  });
}

}  // namespace voran::toolkit::testing
