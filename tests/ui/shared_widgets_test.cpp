// The shared buttons, the section title, one-widget disabling and the thin scroll-bar look,
// measured in real frames of the headless runner with the dark and the light theme.
#include "ui/widgets/shared_widgets.h"

#include <gtest/gtest.h>

#include "toolkit/scroll_area.h"
#include "ui/style/font_roles.h"
#include "ui/style/palette.h"
#include "ui/style/theme.h"
#include "ui/ui_frame_test.h"

namespace voran::ui {
namespace {

using toolkit::Color32;
using toolkit::Ui;
using toolkit::Vec2;

// Every test starts with fonts installed and the dark theme applied, so font and color
// expectations compare against those roles; tests that need the light look apply it again
// themselves.
class SharedWidgetsTest : public UiFrameTest {
 public:
  SharedWidgetsTest() {
    install_fonts(runner.context());
    apply_theme(runner.context(), true);
  }
};

TEST_F(SharedWidgetsTest, RegularButtonIsAtLeastTheInteractionHeightAndSmallIsLower) {
  runner.frame_with([](Ui& ui) {
    toolkit::add(ui, regular_button("Copy"));
    toolkit::add(ui, small_button("show"));
  });
  const toolkit::WidgetRecord* regular = find("Copy");
  const toolkit::WidgetRecord* small = find("show");
  ASSERT_NE(regular, nullptr);
  ASSERT_NE(small, nullptr);
  // 24 points is the interaction height; a regular button may be taller but never shorter.
  EXPECT_GE(regular->rect.height(), 24.0f);
  EXPECT_LT(small->rect.height(), regular->rect.height());
  // Both sizes share the button family and differ only in point size, 11.5 against 10.5.
  EXPECT_EQ(regular->font, (toolkit::FontId{11.5f, family(FAMILY_BUTTON)}));
  EXPECT_EQ(small->font, (toolkit::FontId{10.5f, family(FAMILY_BUTTON)}));
}

TEST_F(SharedWidgetsTest, ItemSpacingAndButtonPaddingHoldInRealLayout) {
  toolkit::Rect caption{};
  runner.frame_with([&](Ui& ui) {
    ui.horizontal([](Ui& row) {
      toolkit::add(row, small_button("12"));
      toolkit::add(row, small_button("16"));
    });
    toolkit::add(ui, small_button("20"));
    // The caption is laid out with the same size and family the small button uses, so the expected
    // button size is the bare text size plus padding.
    toolkit::Galley galley = toolkit::layout_text(
        ui.ctx(), {.runs = {{"12", {SMALL_BUTTON_SIZE, family(FAMILY_BUTTON)}, {}}}});
    caption = toolkit::Rect::from_min_size({}, galley.size);
  });
  const toolkit::WidgetRecord* first = find("12");
  const toolkit::WidgetRecord* second = find("16");
  const toolkit::WidgetRecord* below = find("20");
  ASSERT_TRUE(first && second && below);
  // 6 points is the item spacing between neighbours in a horizontal row.
  EXPECT_FLOAT_EQ(second->rect.min.x - first->rect.max.x, 6.0f);
  // The button adds 16 points of horizontal padding in total to its caption width, and 10 points
  // of vertical padding to its caption height.
  EXPECT_FLOAT_EQ(first->rect.width(), caption.width() + 16.0f);
  EXPECT_FLOAT_EQ(first->rect.height(), caption.height() + 10.0f);
  // The row is the interaction height tall; the next item follows 4 points below it.
  EXPECT_FLOAT_EQ(below->rect.min.y, 24.0f + 4.0f);
}

// One theme's expected colors for the framed button's border and caption at rest, hovered and
// pressed; dark picks the theme and also names the test case.
struct ButtonLook {
  bool dark;
  Color32 rest_border, rest_caption, hover_border, hover_caption, pressed_border;
};

class FramedButtonTest : public SharedWidgetsTest,
                         public ::testing::WithParamInterface<ButtonLook> {};

TEST_P(FramedButtonTest, BorderAndCaptionFollowTheState) {
  const ButtonLook look = GetParam();
  // Overrides the fixture's dark default with the theme this parameter asks for.
  apply_theme(runner.context(), look.dark);
  const auto draw = [&] {
    runner.frame_with([](Ui& ui) { toolkit::add(ui, regular_button("Copy")); });
  };
  // Parks the pointer at a point meant to lie outside the button, so the first frame records the
  // rest look.
  runner.move_pointer({400.0f, 600.0f});
  draw();
  // Copied by value because the rest rect is read again after later frames have replaced the
  // record.
  const toolkit::WidgetRecord rest = widget("Copy");
  EXPECT_EQ(rest.frame_stroke, (toolkit::Stroke{1.0f, look.rest_border}));
  EXPECT_EQ(rest.text_color, look.rest_caption);
  // No fill of its own: only the border around the caption.
  EXPECT_EQ(rest.fill, toolkit::CLEAR);

  // Hover is reached by moving to the rest rect's center and drawing another frame; each state is
  // read from the frame drawn after the input.
  runner.move_pointer(rest.rect.center());
  draw();
  EXPECT_EQ(widget("Copy").frame_stroke.color, look.hover_border);
  EXPECT_EQ(widget("Copy").text_color, look.hover_caption);

  runner.press();
  draw();
  EXPECT_EQ(widget("Copy").frame_stroke.color, look.pressed_border);
  EXPECT_EQ(widget("Copy").rect, rest.rect) << "no widget grows when pressed";
}

// Two cases, which the name generator labels "dark" and "light" from the dark flag.
INSTANTIATE_TEST_SUITE_P(
    Themes, FramedButtonTest,
    ::testing::Values(ButtonLook{true, Color32::from_hex(0x1E1E24), Color32::from_hex(0x83838C),
                                 Color32::from_hex(0x33333C), Color32::from_hex(0xD6D6DA),
                                 Color32::from_hex(0x5FB3BA)},
                      ButtonLook{false, Color32::from_hex(0xDADAD6), Color32::from_hex(0x5C5C62),
                                 Color32::from_hex(0xB5B5B0), Color32::from_hex(0x1C1C1E),
                                 Color32::from_hex(0x006874)}),
    [](const auto& case_info) { return case_info.param.dark ? "dark" : "light"; });

TEST_F(SharedWidgetsTest, SectionHeaderIsAWeakMarkedLabel) {
  runner.frame_with([](Ui& ui) { section_header(ui, "settings"); });
  // The header puts a single right angle mark and a space before the text, so the lookup uses the
  // full displayed string.
  const toolkit::WidgetRecord* header = find("\u203A settings");
  ASSERT_NE(header, nullptr);
  // A grey with an alpha of 153 out of 255.
  EXPECT_EQ(header->text_color, (Color32{79, 79, 84, 153}));
  // Unlike the buttons, the header uses the proportional family.
  EXPECT_EQ(header->font, (toolkit::FontId{10.5f, toolkit::FontFamily::proportional()}));
}

// Enabled buttons on both sides check that the disabled state stays on the one widget and does not
// reach its neighbours.
TEST_F(SharedWidgetsTest, AddEnabledIfDisablesExactlyThatWidget) {
  bool clicked_middle = false;
  const auto draw = [&] {
    runner.frame_with([&](Ui& ui) {
      toolkit::add(ui, regular_button("before"));
      // The |= keeps any click reported in any frame, so a single stray click fails the test.
      clicked_middle |= add_enabled_if(ui, false, regular_button("middle")).clicked;
      toolkit::add(ui, regular_button("after"));
    });
  };
  draw();
  EXPECT_TRUE(widget("before").enabled);
  EXPECT_FALSE(widget("middle").enabled);
  EXPECT_TRUE(widget("after").enabled);
  // A click on the disabled one reports nothing.
  runner.move_pointer(widget("middle").rect.center());
  // Press and release are sent in separate frames, giving the whole press then release sequence a
  // click is read from.
  runner.press();
  draw();
  runner.release();
  draw();
  EXPECT_FALSE(clicked_middle);
}

// With the region already disabled, passing true does not enable the widget again, and the region
// stays disabled for the widgets that follow.
TEST_F(SharedWidgetsTest, AddEnabledIfInADisabledRegionLeavesItDisabled) {
  runner.frame_with([](Ui& ui) {
    ui.set_enabled(false);
    add_enabled_if(ui, true, regular_button("inside"));
    toolkit::add(ui, regular_button("next"));
  });
  EXPECT_FALSE(widget("inside").enabled);
  EXPECT_FALSE(widget("next").enabled);
}

TEST_F(SharedWidgetsTest, ThinScrollBarSetsItsValuesFromTheStyleBeforeTheChange) {
  for (const bool dark : {true, false}) {
    toolkit::Style style = toolkit::default_style(dark);
    // The theme is applied first, so the copy taken next holds theme colors and not the bare
    // defaults.
    apply_style(dark, style);
    // The hover and active colors below are derived from this copy, so thin_scroll_bar must read
    // the visuals before it overwrites them.
    const toolkit::Style before = style;
    thin_scroll_bar(style);
    const toolkit::ScrollStyle& scroll = style.spacing.scroll;
    EXPECT_TRUE(scroll.floating);
    EXPECT_EQ(scroll.bar_width, 5.0f);
    EXPECT_EQ(scroll.floating_width, 5.0f);
    // A zero allocated width means the floating bar reserves no layout space.
    EXPECT_EQ(scroll.floating_allocated_width, 0.0f);
    EXPECT_EQ(scroll.bar_inner_margin, 0.0f);
    EXPECT_EQ(scroll.bar_outer_margin, 0.0f);
    // Handle length and opacity carry over unchanged from the themed style.
    EXPECT_EQ(scroll.handle_min_length, before.spacing.scroll.handle_min_length);
    EXPECT_EQ(scroll.active_handle_opacity, before.spacing.scroll.active_handle_opacity);
    const toolkit::Widgets& widgets = style.visuals.widgets;
    EXPECT_EQ(widgets.inactive.fg_stroke.color, palette(dark).hover_border);
    EXPECT_EQ(widgets.hovered.fg_stroke.color, toolkit::weak_text_color(before.visuals));
    EXPECT_EQ(widgets.active.fg_stroke.color, toolkit::text_color(before.visuals));
  }
}

// The page's pattern: the area's region gets the thin look, the content gets the saved style
// back, so only the bar is thin.
TEST_F(SharedWidgetsTest, SavedStylePatternKeepsTheThemeInsideTheArea) {
  // Each flag starts at the opposite of its expected value, so a body that never runs fails the
  // test.
  long holders_inside = 0;
  float region_width = 0.0f;
  float content_width = 0.0f;
  bool floating_inside = true;
  bool floating_outside = false;
  runner.frame_with([&](Ui& ui) {
    ui.scope([&](Ui& region) {
      region_width = region.available_width();
      // The id source gives the area the same id in every frame.
      toolkit::ScrollArea area{.id_source = "main"};
      // The body receives the style that was in effect before the thin look and installs it on the
      // content.
      show_with_thin_bar(region, area, [&](toolkit::StyleRef saved, Ui& content) {
        content.set_style(std::move(saved));
        floating_inside = content.style().spacing.scroll.floating;
        // use_count counts the holders of the shared style; two or more means the content shares
        // it instead of holding its own copy.
        holders_inside = content.style_ref().use_count();
        content_width = content.available_width();
        toolkit::label(content, "page");
      });
      // Read after the area returns: the region itself keeps the floating thin look.
      floating_outside = region.style().spacing.scroll.floating;
    });
  });
  EXPECT_TRUE(floating_outside);
  EXPECT_FALSE(floating_inside);
  EXPECT_GE(holders_inside, 2) << "the saved style is shared, not copied";
  // The floating bar takes no layout space: the content ends 8 points short of the right edge.
  EXPECT_FLOAT_EQ(content_width, region_width - 8.0f);
}

TEST_F(SharedWidgetsTest, ContentDiscardedUnrunGivesUpTheSavedStyle) {
  toolkit::StyleRef style = toolkit::make_style_ref(toolkit::default_style(true));
  bool ran = false;
  // The body records only whether it was handed a non-null style.
  const auto body = [&](toolkit::StyleRef saved, Ui&) { ran = saved != nullptr; };
  {
    // Building the content takes a second holder of the style; leaving the scope destroys it
    // without calling it.
    const SavedStyleContent unrun{toolkit::StyleRef{style}, body};
    EXPECT_EQ(style.use_count(), 2);
  }
  EXPECT_EQ(style.use_count(), 1) << "released with the content that never ran";
  runner.frame_with([&](Ui& ui) {
    SavedStyleContent content{toolkit::StyleRef{style}, body};
    // Calling the content hands its style to the body, so after the frame only the test's own
    // holder remains.
    content(ui);
  });
  EXPECT_TRUE(ran) << "a content that runs hands its style to the body";
  EXPECT_EQ(style.use_count(), 1);
}

TEST_F(SharedWidgetsTest, ReleaseSavedStyleGivesUpItsHolder) {
  toolkit::StyleRef style = toolkit::make_style_ref(toolkit::default_style(true));
  toolkit::StyleRef saved = style;
  ASSERT_EQ(style.use_count(), 2);
  // Resets the given holder to null and leaves the other holder as the sole owner.
  release_saved_style(saved);
  EXPECT_EQ(style.use_count(), 1);
  EXPECT_EQ(saved, nullptr);
}

}  // namespace
}  // namespace voran::ui
