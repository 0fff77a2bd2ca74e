// Regions and layouts: item spacing, button sizes, rows, right to left, wrapping, nested
// regions handing back what they used, and the width that is left.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

// The size of `text` as a widget of `fallback` style lays it out.
Vec2 text_size(Ui& ui, const RichText& text, TextStyle fallback) {
  // Measures `text` with its own font settings where it has them and the `fallback` style
  // otherwise, the way a widget of that style would.
  return layout_text(ui.ctx(),
                     {.runs = {{text.text, resolve_font(text, ui.style(), fallback), {}}}})
      .size;
}

class LayoutTest : public ToolkitTest {};

TEST_F(LayoutTest, TopDownItemsAreTheVerticalSpacingApart) {
  frame([](Ui& ui) {
    label(ui, "first");
    label(ui, "second");
  });
  const auto first = find("first");
  const auto second = find("second");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->rect.min, Vec2{});
  // Top-down items are 4 points apart, and each starts at the left edge.
  EXPECT_NEAR(second->rect.min.y - first->rect.max.y, 4.0f, EPSILON);
  EXPECT_EQ(second->rect.min.x, 0.0f);
}

TEST_F(LayoutTest, RowItemsAreTheHorizontalSpacingApart) {
  frame([](Ui& ui) {
    ui.horizontal([](Ui& row) {
      add(row, Button{"one"});
      add(row, Button{"two"});
      add(row, Button{"three"});
    });
  });
  const auto one = find("one");
  const auto two = find("two");
  const auto three = find("three");
  ASSERT_TRUE(one && two && three);
  // Row items are 6 points apart, and each starts at the row's top.
  EXPECT_NEAR(two->rect.min.x - one->rect.max.x, 6.0f, EPSILON);
  EXPECT_NEAR(three->rect.min.x - two->rect.max.x, 6.0f, EPSILON);
  EXPECT_EQ(one->rect.min.y, two->rect.min.y);
}

struct ButtonSizeCase {
  std::string name;
  Button button;
  // From the caption's size.
  Vec2 (*expected)(Vec2 caption);

  // Lets googletest print a case by its name.
  friend void PrintTo(const ButtonSizeCase& button_case, std::ostream* out) {
    *out << button_case.name;
  }
};

class ButtonSizeTest : public LayoutTest, public ::testing::WithParamInterface<ButtonSizeCase> {};

TEST_P(ButtonSizeTest, SizeFollowsCaptionPaddingAndBounds) {
  const ButtonSizeCase& param = GetParam();
  Vec2 caption{};
  frame([&](Ui& ui) {
    // A small button lays out its caption in the Small style; all other buttons use the Button
    // style.
    caption = text_size(ui, param.button.caption,
                        param.button.small ? TextStyle::Small : TextStyle::Button);
    add(ui, param.button);
  });
  const auto button = find(param.button.caption.text, WidgetType::Button);
  ASSERT_TRUE(button);
  const Vec2 expected = param.expected(caption);
  EXPECT_NEAR(button->rect.width(), expected.x, EPSILON);
  EXPECT_NEAR(button->rect.height(), expected.y, EPSILON);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonSizeTest,
    ::testing::Values(
        // 12.5 + 2 × 5 is below the interaction height of 24.
        ButtonSizeCase{"CaptionPlusPaddingRaisedToInteractHeight", Button{.caption = "Create"},
                       [](Vec2 caption) {
                         // Adds 8 points of padding on each side; the height is raised to 24
                         // because 12.5 + 10 = 22.5 falls short.
                         return Vec2{caption.x + 16.0f, 24.0f};
                       }},
        ButtonSizeCase{"TallCaptionIsNotCutToInteractHeight",
                       Button{.caption = RichText{"Tall"}.with_size(20.0f)},
                       [](Vec2 caption) {
                         // A 20-point caption with padding gives 20 + 10 = 30, which is over 24
                         // and is kept.
                         return Vec2{caption.x + 16.0f, 30.0f};
                       }},
        ButtonSizeCase{"SmallKeepsPaddedCaptionHeight", Button{.caption = "x", .small = true},
                       [](Vec2 caption) {
                         // Small buttons keep the padded caption size and are not raised to 24.
                         return caption + Vec2{16.0f, 10.0f};
                       }},
        ButtonSizeCase{"MinSizeRaisesBothAxes",
                       Button{.caption = "Go", .min_size = {120.0f, 30.0f}},
                       [](Vec2) {
                         // A minimum of 120 × 30 is above the natural size on both axes, so it
                         // wins on both.
                         return Vec2{120.0f, 30.0f};
                       }},
        ButtonSizeCase{"MinSizeBelowNaturalSizeChangesNothing",
                       Button{.caption = "Generate", .min_size = {10.0f, 10.0f}},
                       [](Vec2 caption) {
                         // A minimum below the natural size leaves the padded caption and the
                         // 24-point height as they are.
                         return Vec2{caption.x + 16.0f, 24.0f};
                       }},
        ButtonSizeCase{"ExactSizeSmallerThanCaption",
                       Button{.caption = "A long caption", .exact_size = Vec2{30.0f, 12.0f}},
                       [](Vec2) {
                         // An exact size is used even when it is smaller than the caption.
                         return Vec2{30.0f, 12.0f};
                       }},
        // Wider than the whole window: an exact size is kept even when it does not fit.
        ButtonSizeCase{"ExactSizeWiderThanRegion",
                       Button{.caption = "Wide", .exact_size = Vec2{600.0f, 20.0f}},
                       [](Vec2) {
                         return Vec2{600.0f, 20.0f};
                       }}),
    voran::testing::CaseName{});

TEST_F(LayoutTest, RowCentresItemsVertically) {
  frame([](Ui& ui) {
    ui.horizontal([](Ui& row) {
      // The 40-point button sets the row height, and the others are centred on its middle.
      add(row, Button{.caption = "tall", .exact_size = Vec2{40.0f, 40.0f}});
      label(row, "text");
      add(row, Button{"button"});
    });
  });
  const auto tall = find("tall");
  const auto text = find("text");
  const auto button = find("button");
  ASSERT_TRUE(tall && text && button);
  EXPECT_NEAR(text->rect.center().y, tall->rect.center().y, EPSILON);
  EXPECT_NEAR(button->rect.center().y, tall->rect.center().y, EPSILON);
}

TEST_F(LayoutTest, RowOfSmallItemsIsAtLeastInteractHeightTall) {
  frame([](Ui& ui) {
    ui.horizontal([](Ui& row) {
      label(row, "a");
      label(row, "b");
    });
    label(ui, "below");
  });
  const auto a = find("a");
  const auto below = find("below");
  ASSERT_TRUE(a && below);
  // The label is centred in the 24-point row, and the next item comes after the whole row.
  EXPECT_NEAR(a->rect.center().y, 12.0f, EPSILON);
  EXPECT_NEAR(below->rect.min.y, 24.0f + 4.0f, EPSILON);
}

TEST_F(LayoutTest, RightToLeftPlacesTheFirstItemAtTheRightEnd) {
  frame([](Ui& ui) {
    ui.with_layout(Layout::right_to_left(Align::Min), [](Ui& row) {
      add(row, Button{"first"});
      add(row, Button{"second"});
    });
  });
  const auto first = find("first");
  const auto second = find("second");
  ASSERT_TRUE(first && second);
  // 480 is the width of the test window, so the first item ends at the right edge.
  EXPECT_EQ(first->rect.max.x, 480.0f);
  // The second item goes to the left of the first, 6 points away.
  EXPECT_NEAR(first->rect.min.x - second->rect.max.x, 6.0f, EPSILON);
  EXPECT_EQ(first->rect.min.y, 0.0f);
}

TEST_F(LayoutTest, WrappingRowContinuesOnANewLine) {
  const Vec2 box{40.0f, 20.0f};
  frame([&](Ui& ui) {
    // 100 points hold two boxes of 40 with 6 between; the third starts a new line.
    ui.allocate_ui_with_layout({100.0f, 0.0f}, Layout::top_down(Align::Min), [&](Ui& column) {
      column.horizontal_wrapped([&](Ui& row) {
        for (const char* name : {"b1", "b2", "b3", "b4"}) {
          add(row, Button{.caption = name, .exact_size = box});
        }
      });
    });
    label(ui, "after");
  });
  const auto b1 = find("b1");
  const auto b2 = find("b2");
  const auto b3 = find("b3");
  const auto b4 = find("b4");
  const auto after = find("after");
  ASSERT_TRUE(b1 && b2 && b3 && b4 && after);
  EXPECT_EQ(b1->rect.min.x, 0.0f);
  // 46 = 40 + 6: the second box follows the first after one gap.
  EXPECT_NEAR(b2->rect.min.x, 46.0f, EPSILON);
  EXPECT_EQ(b2->rect.min.y, b1->rect.min.y);
  // A third box would end at 40 + 6 + 40 + 6 + 40 = 132, which is over 100, so it starts a new
  // line at x = 0.
  EXPECT_EQ(b3->rect.min.x, 0.0f);
  // The new line starts at least one vertical gap below the first line.
  EXPECT_GE(b3->rect.min.y, b1->rect.max.y + 4.0f - EPSILON);
  EXPECT_NEAR(b4->rect.min.x, 46.0f, EPSILON);
  EXPECT_EQ(b4->rect.min.y, b3->rect.min.y);
  // Both lines belong to the row: what follows comes below the second.
  EXPECT_GE(after->rect.min.y, b3->rect.max.y + 4.0f - EPSILON);
}

TEST_F(LayoutTest, NestedRegionsHandBackWhatTheyUsed) {
  Rect root_used{};
  frame([&](Ui& ui) {
    ui.horizontal([](Ui& row) {
      add(row, Button{.caption = "in row", .exact_size = Vec2{50.0f, 40.0f}});
    });
    label(ui, "after row");
    // vertical_centered centres the button across the 480-point width, so its centre is at x =
    // 240.
    ui.vertical_centered([](Ui& column) { add(column, Button{"centred"}); });
    label(ui, "after centred");
    ui.with_layout(Layout::left_to_right(Align::Min), [](Ui& row) {
      add(row, Button{.caption = "in layout", .exact_size = Vec2{60.0f, 30.0f}});
    });
    label(ui, "after layout");
    // The area the root region's items have used, read after the last item.
    root_used = ui.min_rect();
  });
  const auto in_row = find("in row");
  const auto after_row = find("after row");
  const auto centred = find("centred");
  const auto after_centred = find("after centred");
  const auto in_layout = find("in layout");
  const auto after_layout = find("after layout");
  ASSERT_TRUE(in_row && after_row && centred && after_centred && in_layout && after_layout);
  // Each nested region gives back only the space it used, so the next item comes one 4-point gap
  // below it.
  EXPECT_NEAR(after_row->rect.min.y, in_row->rect.max.y + 4.0f, EPSILON);
  EXPECT_NEAR(centred->rect.min.y, after_row->rect.max.y + 4.0f, EPSILON);
  EXPECT_NEAR(centred->rect.center().x, 240.0f, EPSILON);
  EXPECT_NEAR(after_centred->rect.min.y, centred->rect.max.y + 4.0f, EPSILON);
  EXPECT_NEAR(in_layout->rect.min.y, after_centred->rect.max.y + 4.0f, EPSILON);
  EXPECT_NEAR(after_layout->rect.min.y, in_layout->rect.max.y + 4.0f, EPSILON);
  // The used area starts at the window's origin and ends at the last label's bottom.
  EXPECT_EQ(root_used.min, Vec2{});
  EXPECT_EQ(root_used.max.y, after_layout->rect.max.y);
  EXPECT_GE(root_used.max.x, centred->rect.max.x);
}

TEST_F(LayoutTest, AvailableWidthShrinksAsARowFills) {
  std::vector<float> widths;
  frame([&](Ui& ui) {
    ui.horizontal([&](Ui& row) {
      // Before any item, the row has the whole 480-point width.
      widths.push_back(row.available_width());
      add(row, Button{.caption = "a", .exact_size = Vec2{100.0f, 20.0f}});
      widths.push_back(row.available_width());
      add(row, Button{.caption = "b", .exact_size = Vec2{50.0f, 20.0f}});
      widths.push_back(row.available_width());
    });
  });
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_EQ(widths[0], 480.0f);
  // 106 = the 100-point button plus the 6-point gap that follows it.
  EXPECT_NEAR(widths[1], 480.0f - 106.0f, EPSILON);
  // A further 56 = the 50-point button plus its gap.
  EXPECT_NEAR(widths[2], 480.0f - 106.0f - 56.0f, EPSILON);
}

}  // namespace
}  // namespace voran::toolkit::testing
