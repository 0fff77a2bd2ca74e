// Labels: wrapping at the region's width, elision with "…" and the full text on hover, and
// runs of two sizes on one line.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

// A sentence long enough to need at least three rows at 120 points wide.
constexpr std::string_view LONG_TEXT =
    "The quick brown fox jumps over the lazy dog while the five boxing wizards jump quickly";

bool ends_with_ellipsis(std::string_view text) {
  return text.ends_with(ELLIPSIS);
}

class LabelTest : public ToolkitTest {
 protected:
  // `body` in a top-down region `width` wide at the window's top-left corner.
  template <class Body>
  void in_column(float width, Body&& body) {
    frame([&](Ui& ui) {
      // The region is `width` wide with zero given height; top-down with Align::Min places items
      // from the left edge.
      ui.allocate_ui_with_layout({width, 0.0f}, Layout::top_down(Align::Min), body);
    });
  }
};

TEST_F(LabelTest, WrapsAtTheRegionWidthInTopDownRegions) {
  const float width = 120.0f;
  Galley galley;
  in_column(width, [&](Ui& column) {
    label(column, RichText{LONG_TEXT});
    // Lays out the same text with the body font and wrap width, so that the rows the label would
    // produce can be checked one by one.
    galley = layout_text(
        column.ctx(), {.runs = {{LONG_TEXT, text_style_font(column.style(), TextStyle::Body), {}}},
                       .wrap_width = width});
  });
  const auto shown = find(LONG_TEXT);
  ASSERT_TRUE(shown);
  EXPECT_LE(shown->rect.width(), width);
  // 12.5 points is the body line height these tests use, so three rows take at least 37.5.
  EXPECT_GE(shown->rect.height(), 3.0f * 12.5f);
  ASSERT_GE(galley.pieces.size(), 3u);
  std::string joined;
  for (const PlacedText& row : galley.pieces) {
    EXPECT_LE(row.extent.x, width) << row.text;
    // Breaks fall at spaces, and the space at each break belongs to neither row.
    EXPECT_FALSE(row.text.starts_with(' ') || row.text.ends_with(' ')) << row.text;
    joined += joined.empty() ? "" : " ";
    joined += row.text;
  }
  EXPECT_EQ(joined, LONG_TEXT);
  // Each break drops its space: with three rows, shown_text is two characters shorter than
  // LONG_TEXT.
  EXPECT_EQ(shown->shown_text.size() + galley.pieces.size() - 1, LONG_TEXT.size());
}

TEST_F(LabelTest, StaysOnOneLineInARow) {
  frame([](Ui& ui) { ui.horizontal([](Ui& row) { label(row, RichText{LONG_TEXT}); }); });
  const auto shown = find(LONG_TEXT);
  ASSERT_TRUE(shown);
  // A row does not wrap, so the label is one body line tall and shows all the text.
  EXPECT_NEAR(shown->rect.height(), 12.5f, EPSILON);
  EXPECT_EQ(shown->shown_text, LONG_TEXT);
}

class TruncateTest : public LabelTest, public ::testing::WithParamInterface<float> {};

TEST_P(TruncateTest, CutsWithEllipsisAndShowsTheWholeTextOnHover) {
  // All three widths are narrower than the text on one line, so the text is always cut.
  const float width = GetParam();
  in_column(width, [](Ui& column) {
    add(column, Label{.text = RichText{LONG_TEXT}, .wrap = TextWrap::Truncate});
  });
  const auto shown = find(LONG_TEXT);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(ends_with_ellipsis(shown->shown_text)) << shown->shown_text;
  // Even at 40 points, at least one character of the text is kept before the ellipsis.
  EXPECT_GT(shown->shown_text.size(), ELLIPSIS.size());
  EXPECT_TRUE(LONG_TEXT.starts_with(
      std::string_view{shown->shown_text}.substr(0, shown->shown_text.size() - ELLIPSIS.size())));
  EXPECT_LE(shown->rect.width(), width);
  EXPECT_NEAR(shown->rect.height(), 12.5f, EPSILON);
  EXPECT_EQ(shown->hover_text, LONG_TEXT);
}

INSTANTIATE_TEST_SUITE_P(Widths, TruncateTest, ::testing::Values(40.0f, 100.0f, 250.0f));

TEST_F(LabelTest, TextThatFitsIsNotCut) {
  in_column(400.0f, [](Ui& column) {
    add(column, Label{.text = RichText{"Short"}, .wrap = TextWrap::Truncate});
  });
  const auto shown = find("Short");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->shown_text, "Short");
  EXPECT_TRUE(shown->hover_text.empty());
}

TEST_F(LabelTest, HoveringACutLabelShowsTheWholeTextInATooltip) {
  const auto body = [](Ui& ui) {
    ui.allocate_ui_with_layout({100.0f, 0.0f}, Layout::top_down(Align::Min), [](Ui& column) {
      add(column, Label{.text = RichText{LONG_TEXT}, .wrap = TextWrap::Truncate});
    });
  };
  frame(body);
  // (10, 5) lies on the cut label at the window's top-left; the tooltip shows in the frame after
  // the move.
  runner.move_pointer({10.0f, 5.0f});
  frame(body);
  const auto tooltip = find(LONG_TEXT, WidgetType::Tooltip);
  ASSERT_TRUE(tooltip);
  // The tooltip shows the whole text with no ellipsis.
  EXPECT_EQ(tooltip->shown_text.find(ELLIPSIS), std::string::npos);
}

// A sized label takes its box whatever its text, cuts the text at the box's width and draws it
// at the box's left edge, centred vertically; the whole box senses the pointer.
TEST_F(LabelTest, ASizedLabelFillsItsBoxAndCutsAtItsWidth) {
  const Vec2 box{90.0f, 30.0f};
  const auto body = [&](Ui& ui) {
    ui.horizontal([&](Ui& row) {
      add(row, Label{.text = RichText{LONG_TEXT}, .wrap = TextWrap::Truncate, .exact_size = box});
      // A single 10-point run "ab" is much narrower than the 90-point box, so it is not cut.
      add(row, MultiRunLabel{.runs = {{"ab", {10.0f, FontFamily::proportional()}, {}}},
                             .wrap = TextWrap::Truncate,
                             .exact_size = box});
    });
  };
  frame(body);
  const auto cut = find(LONG_TEXT);
  const auto short_text = find("ab");
  ASSERT_TRUE(cut && short_text);
  // Both labels take the box's exact size, whether their text is longer or shorter than it.
  for (const WidgetRecord* label : {&cut.value(), &short_text.value()}) {
    EXPECT_NEAR(label->rect.width(), box.x, EPSILON) << label->text;
    EXPECT_NEAR(label->rect.height(), box.y, EPSILON) << label->text;
  }
  EXPECT_TRUE(ends_with_ellipsis(cut->shown_text));
  EXPECT_EQ(short_text->shown_text, "ab");
  // Looks up the text shape drawn for "ab" to check where the text sits in its box.
  const auto piece = std::ranges::find_if(runner.record().shapes, [](const ShapeRecord& shape) {
    return shape.type == ShapeType::Text && shape.text == "ab";
  });
  ASSERT_NE(piece, runner.record().shapes.end());
  EXPECT_NEAR(piece->rect.min.x, short_text->rect.min.x, EPSILON);
  EXPECT_NEAR(piece->rect.center().y, short_text->rect.center().y, EPSILON);
  // Over the empty part of the box, right of the short text.
  runner.move_pointer({short_text->rect.max.x - 5.0f, short_text->rect.min.y + 2.0f});
  frame(body);
  ASSERT_TRUE(find("ab"));
  // The pointer is past the end of the text yet inside the box, and the label still counts as
  // hovered.
  EXPECT_TRUE(find("ab")->hovered);
}

TEST_F(LabelTest, RunsOfTwoSizesShareTheirBottomEdge) {
  // Runs of 20 and 10 points; the taller one sets the line height.
  const std::vector<TextRun> runs{{"42", {20.0f, FontFamily::proportional()}, {}},
                                  {" items", {10.0f, FontFamily::proportional()}, {}}};
  Galley galley;
  frame([&](Ui& ui) {
    add(ui, MultiRunLabel{.runs = runs});
    galley = layout_text(ui.ctx(), {.runs = runs});
  });
  const auto shown = find("42 items");
  ASSERT_TRUE(shown);
  // One line as tall as the 20-point run.
  EXPECT_NEAR(shown->rect.height(), 20.0f, EPSILON);
  ASSERT_EQ(galley.pieces.size(), 2u);
  const PlacedText& big = galley.pieces[0];
  const PlacedText& small = galley.pieces[1];
  EXPECT_EQ(big.position.y, 0.0f);
  // The smaller run sits lower so that the bottom edges of both runs line up.
  EXPECT_NEAR(big.position.y + big.extent.y, small.position.y + small.extent.y, EPSILON);
  // The second run starts where the first ends, with no gap.
  EXPECT_NEAR(small.position.x, big.extent.x, EPSILON);
  EXPECT_NEAR(galley.size.x, big.extent.x + small.extent.x, EPSILON);
}

}  // namespace
}  // namespace voran::toolkit::testing
