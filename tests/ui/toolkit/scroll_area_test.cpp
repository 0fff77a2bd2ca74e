// Scroll areas: their height against the content, the wheel and the bar, the layout width the
// bar takes, the content margin, and the edge fade over the content.
#include "toolkit/scroll_area.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/case_name.h"
#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

std::string row_name(int row) {
  return "row " + std::to_string(row);
}

class ScrollAreaTest : public ToolkitTest {
 protected:
  int rows = 30;
  ScrollArea area{.id_source = "list", .max_size = {UNBOUNDED, 100.0f}};
  // The width the content may use, as the content saw it.
  float content_width = 0.0f;

  // The area at the window's top with `rows` labels of 12.5 points 4 apart, then a marker.
  auto interface() {
    return [this](Ui& ui) {
      toolkit::show(ui, area, [&](Ui& content) {
        content_width = content.available_width();
        for (int row = 0; row < rows; ++row) {
          label(content, RichText{row_name(row)});
        }
      });
      label(ui, "marker");
    };
  }

  void show() { frame(interface()); }

  float marker_top() const { return find("marker").value_or(WidgetRecord{}).rect.min.y; }
  Rect row_rect(int row) const { return find(row_name(row)).value_or(WidgetRecord{}).rect; }
};

TEST_F(ScrollAreaTest, TallContentMakesTheAreaMaxHeightAndTheWheelScrollsIt) {
  show();
  show();
  EXPECT_NEAR(marker_top(), 100.0f + 4.0f, EPSILON);
  EXPECT_EQ(row_rect(0).min.y, 0.0f);

  runner.move_pointer({10.0f, 50.0f});
  show();
  runner.scroll(-1.0f);
  show();
  EXPECT_LT(row_rect(0).min.y, 0.0f);
  // The area itself stays where it is.
  EXPECT_NEAR(marker_top(), 104.0f, EPSILON);

  runner.scroll(-100.0f);
  show();
  // At the end, the last row's bottom is the area's bottom.
  EXPECT_NEAR(row_rect(rows - 1).max.y, 100.0f, 1.0f);
  runner.scroll(100.0f);
  show();
  EXPECT_EQ(row_rect(0).min.y, 0.0f);
}

TEST_F(ScrollAreaTest, PressingTheBarsEndScrollsToTheEnd) {
  area.auto_shrink_x = false;
  show();
  show();
  // The bar is the rightmost 6 points of the 480-point area.
  click_at({477.0f, 99.0f}, interface());
  show();
  EXPECT_NEAR(row_rect(rows - 1).max.y, 100.0f, 1.0f);
}

TEST_F(ScrollAreaTest, ShortContentShrinksTheAreaInTheSameFrame) {
  rows = 3;
  show();
  const float content = 3.0f * 12.5f + 2.0f * 4.0f;
  EXPECT_NEAR(marker_top(), content + 4.0f, EPSILON);
  EXPECT_FALSE(runner.last_output().repaint_after.has_value()) << "no settling frame is needed";
  rows = 5;
  show();
  EXPECT_NEAR(marker_top(), 5.0f * 12.5f + 4.0f * 4.0f + 4.0f, EPSILON) << "nor when it grows";
}

TEST_F(ScrollAreaTest, AnAreaOutOfViewKeepsTheSizeItsContentHadWhenShown) {
  rows = 3;
  float offset = 0.0f;
  const auto body = [&](Ui& ui) {
    ui.add_space(offset);
    toolkit::show(ui, area, [&](Ui& content) {
      for (int row = 0; row < rows; ++row) {
        label(content, RichText{row_name(row)});
      }
    });
    label(ui, "marker");
  };
  frame(body);
  const float content = 3.0f * 12.5f + 2.0f * 4.0f;
  ASSERT_NEAR(find("marker")->rect.min.y, content + 4.0f, EPSILON);
  // Below the window's bottom ImGui does not run the area's content; it keeps its place.
  offset = 1000.0f;
  frame(body);
  frame(body);
  EXPECT_NEAR(find("marker")->rect.min.y - offset, content + 4.0f, EPSILON);
}

TEST_F(ScrollAreaTest, LittleRoomLeftStillGivesTheMinimumScrolledHeight) {
  const auto body = [&](Ui& ui) {
    ui.add_space(370.0f);
    toolkit::show(ui, area, [&](Ui& content) {
      for (int row = 0; row < rows; ++row) {
        label(content, RichText{row_name(row)});
      }
    });
    label(ui, "marker");
  };
  frame(body);
  frame(body);
  EXPECT_NEAR(marker_top(), 370.0f + area.min_scrolled_size.y + 4.0f, EPSILON);
}

TEST_F(ScrollAreaTest, WithoutAutoShrinkShortContentKeepsTheMaxHeight) {
  rows = 3;
  area.auto_shrink_y = false;
  show();
  show();
  EXPECT_NEAR(marker_top(), 104.0f, EPSILON);
}

struct BarCase {
  std::string name;
  bool floating;
  int rows;
  float content_width;

  friend void PrintTo(const BarCase& bar, std::ostream* out) { *out << bar.name; }
};

class ScrollBarWidthTest : public ScrollAreaTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ScrollBarWidthTest, BarTakesLayoutWidthUnlessFloating) {
  const BarCase& param = GetParam();
  Style style = test_style();
  style.spacing.scroll.floating = param.floating;
  use_style(style);
  rows = param.rows;
  area.auto_shrink_x = false;
  show();
  show();
  show();
  EXPECT_NEAR(content_width, param.content_width, EPSILON);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, ScrollBarWidthTest,
    ::testing::Values(
        // The bar's 6 points and its inner margin of 4 come off the content's width.
        BarCase{.name = "PlainBarWithOverflow",
                .floating = false,
                .rows = 30,
                .content_width = 480.0f - 10.0f},
        BarCase{.name = "PlainBarWithoutOverflow",
                .floating = false,
                .rows = 3,
                .content_width = 480.0f},
        BarCase{.name = "FloatingBarWithOverflow",
                .floating = true,
                .rows = 30,
                .content_width = 480.0f}),
    voran::testing::CaseName{});

TEST_F(ScrollAreaTest, ContentMarginMovesTheContent) {
  rows = 1;
  area.auto_shrink_x = false;
  area.content_margin = Margin{.left = 10.0f, .right = 20.0f, .top = 7.0f, .bottom = 3.0f};
  show();
  show();
  EXPECT_EQ(row_rect(0).min, (Vec2{10.0f, 7.0f}));
  EXPECT_NEAR(content_width, 480.0f - 30.0f, EPSILON);
  // The area holds the margins around its content.
  EXPECT_NEAR(marker_top(), 7.0f + 12.5f + 3.0f + 4.0f, EPSILON);
}

TEST_F(ScrollAreaTest, EdgeFadeIsDrawnOverTheContent) {
  const Color32 background = Color32::from_rgb(10, 120, 200);
  const Color32 text = Color32::from_rgb(250, 20, 20);
  const auto body = [&](Ui& ui) {
    ui.set_background(background);
    toolkit::show(ui, area, [&](Ui& content) {
      for (int row = 0; row < rows; ++row) {
        label(content, RichText{row_name(row)}.with_color(text));
      }
    });
  };
  frame(body);
  const FrameOutput& output = frame(body);
  // The bottom band: more content below, so the fade at full strength at the bottom edge.
  const std::uint32_t fade =
      to_imgui(background.gamma_multiply(test_style().spacing.scroll.fade_strength));
  // Vertices in drawing order: later lists are drawn over earlier ones.
  int last_text = -1;
  int first_fade = -1;
  int order = 0;
  for (int list = 0; list < output.draw_data->CmdListsCount; ++list) {
    for (const ImDrawVert& vertex : output.draw_data->CmdLists[list]->VtxBuffer) {
      if (vertex.col == to_imgui(text)) {
        last_text = order;
      }
      if (vertex.col == fade && first_fade < 0) {
        first_fade = order;
      }
      ++order;
    }
  }
  ASSERT_GE(last_text, 0);
  ASSERT_GE(first_fade, 0);
  EXPECT_GT(first_fade, last_text);
}

}  // namespace
}  // namespace voran::toolkit::testing
