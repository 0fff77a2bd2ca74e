// Frames around content, and what the painter writes into the frame record.
#include "toolkit/frame.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

// Three distinct colours, so each shape can be found in the record or the draw list by its colour
// alone.
constexpr Color32 FILL = Color32::from_rgb(10, 20, 30);
constexpr Color32 STROKE_COLOUR = Color32::from_rgb(200, 0, 0);
constexpr Color32 TEXT_COLOUR = Color32::from_rgb(0, 200, 0);

class FrameTest : public ToolkitTest {
 public:
  // The frame most tests draw: 12 points of inner margin on each side, so its content sits 24
  // points inside the frame's width and height.
  const Frame box{
      .inner_margin = Margin::same(12.0f), .fill = FILL, .stroke = Stroke{1.0f, STROKE_COLOUR}};

  // Keeps the order of the last frame's record, so index 0 is the first shape of that type drawn.
  std::vector<ShapeRecord> shapes_of(ShapeType type) const {
    std::vector<ShapeRecord> found;
    for (const ShapeRecord& shape : runner.record().shapes) {
      if (shape.type == type) {
        found.push_back(shape);
      }
    }
    return found;
  }
};

TEST_F(FrameTest, TakesTheSizeOfItsContentInTheSameFrame) {
  float content_height = 19.0f;
  const auto body = [&](Ui& ui) {
    show(ui, box, [&](Ui& content) { content.allocate_space({100.0f, content_height}); });
    label(ui, "after");
  };
  frame(body);
  std::vector<ShapeRecord> fills = shapes_of(ShapeType::FilledRect);
  ASSERT_EQ(fills.size(), 1u);
  // Content of 100 by 19 plus 12 on each side gives 124 by 43 at the origin.
  EXPECT_EQ(fills[0].rect, (Rect{{0.0f, 0.0f}, {124.0f, 43.0f}}));
  EXPECT_EQ(fills[0].color, FILL);
  const std::vector<ShapeRecord> strokes = shapes_of(ShapeType::RectStroke);
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0].rect, fills[0].rect);
  // The label after the frame starts 4 points below the frame's bottom edge of 43.
  EXPECT_NEAR(find("after")->rect.min.y, 43.0f + 4.0f, EPSILON);

  // The content grows: the frame follows at once, with no frame of lag.
  content_height = 84.0f;
  frame(body);
  fills = shapes_of(ShapeType::FilledRect);
  ASSERT_EQ(fills.size(), 1u);
  // 84 of content plus 24 of margin gives 108, in the very frame the content grew.
  EXPECT_EQ(fills[0].rect.height(), 84.0f + 24.0f);
  EXPECT_NEAR(find("after")->rect.min.y, 108.0f + 4.0f, EPSILON);
  // No follow-up frame is requested to settle the size.
  EXPECT_FALSE(runner.last_output().repaint_after.has_value());
}

TEST_F(FrameTest, TheFillLiesUnderTheContent) {
  frame([&](Ui& ui) {
    show(ui, box, [&](Ui& content) {
      content.painter().rect_filled({{20.0f, 20.0f}, {40.0f, 30.0f}}, {}, TEXT_COLOUR);
      content.allocate_space({50.0f, 20.0f});
    });
  });
  // In the draw list, the fill's vertices come before the content's.
  const ImDrawData* data = runner.last_output().draw_data;
  ASSERT_NE(data, nullptr);
  // Each index holds the first vertex of its colour, counted across all command lists in order; -1
  // means not found.
  int fill_at = -1;
  int content_at = -1;
  int index = 0;
  for (int list = 0; list < data->CmdListsCount; ++list) {
    for (const ImDrawVert& vertex : data->CmdLists[list]->VtxBuffer) {
      if (vertex.col == to_imgui(FILL) && fill_at < 0) {
        fill_at = index;
      }
      if (vertex.col == to_imgui(TEXT_COLOUR) && content_at < 0) {
        content_at = index;
      }
      ++index;
    }
  }
  ASSERT_GE(fill_at, 0);
  ASSERT_GE(content_at, 0);
  // An earlier vertex is painted first, so the fill lies beneath the content.
  EXPECT_LT(fill_at, content_at);
}

TEST_F(FrameTest, OuterMarginsSurroundTheFrame) {
  Frame spaced = box;
  spaced.outer_margin = {.left = 3.0f, .right = 3.0f, .top = 5.0f, .bottom = 7.0f};
  frame([&](Ui& ui) {
    show(ui, spaced, [](Ui& content) { content.allocate_space({10.0f, 10.0f}); });
    label(ui, "after");
  });
  const std::vector<ShapeRecord> fills = shapes_of(ShapeType::FilledRect);
  ASSERT_EQ(fills.size(), 1u);
  // The outer margin shifts the frame to (3, 5); 10 of content plus 24 makes it 34 square, ending
  // at (37, 39).
  EXPECT_EQ(fills[0].rect, (Rect{{3.0f, 5.0f}, {37.0f, 39.0f}}));
  // The 7-point bottom margin and then the 4-point gap come before the label.
  EXPECT_NEAR(find("after")->rect.min.y, 39.0f + 7.0f + 4.0f, EPSILON);
}

TEST_F(FrameTest, ThePainterRecordsWhatItDrawsFadedWhenDisabled) {
  frame([](Ui& ui) {
    ui.painter().line_segment({1.0f, 2.0f}, {30.0f, 2.0f}, Stroke{1.0f, STROKE_COLOUR});
    // Only what is painted after this call is faded; the line drawn above keeps its colour.
    ui.set_enabled(false);
    ui.painter().rect_filled({{0.0f, 10.0f}, {5.0f, 15.0f}}, {}, FILL);
  });
  const std::vector<ShapeRecord> lines = shapes_of(ShapeType::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rect, (Rect{{1.0f, 2.0f}, {30.0f, 2.0f}}));
  EXPECT_EQ(lines[0].stroke_width, 1.0f);
  const std::vector<ShapeRecord> fills = shapes_of(ShapeType::FilledRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].color, FILL.gamma_multiply(0.5f)) << "the test style's disabled fade";
}

TEST_F(FrameTest, PaintedTextIsRecordedPieceByPiece) {
  frame([](Ui& ui) { label(ui, RichText{"one\ntwo"}.with_color(TEXT_COLOUR)); });
  const std::vector<ShapeRecord> texts = shapes_of(ShapeType::Text);
  // The newline splits the label into one text shape per line, each with the label's colour, the
  // second below the first.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "one");
  EXPECT_EQ(texts[1].text, "two");
  EXPECT_EQ(texts[1].color, TEXT_COLOUR);
  EXPECT_GT(texts[1].rect.min.y, texts[0].rect.min.y);
}

}  // namespace
}  // namespace voran::toolkit::testing
