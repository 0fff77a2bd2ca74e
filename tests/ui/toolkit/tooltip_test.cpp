// Tooltips: a tooltip that grows takes one more frame to be seen whole, and then asks for none; a
// hover text made on demand is made only in a frame that shows or records it.
#include "toolkit/tooltip.h"

#include <string>

#include <gtest/gtest.h>

#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

class TooltipTest : public ToolkitTest {
 public:
  // Two buttons side by side, with a short and a long hover text.
  static void body(Ui& ui) {
    ui.horizontal([](Ui& row) {
      add(row, Button{.caption = "short", .id = "short"}).on_hover_text("tip");
      add(row, Button{.caption = "long", .id = "long"})
          .on_hover_text(
              "A much longer hover text, which wraps at the tooltip's width of 360 "
              "points and so takes several lines in its frame.");
    });
  }

  Rect button(std::string_view caption) {
    frame(body);
    return find(caption, WidgetType::Button)->rect;
  }
};

TEST_F(TooltipTest, AGrownTooltipAsksForTheFrameThatShowsItWholeThenNoMore) {
  const Rect short_button = button("short");
  const Rect long_button = button("long");
  runner.move_pointer(short_button.center());
  for (int i = 0; i < 4; ++i) {
    frame(body);
  }
  EXPECT_FALSE(runner.last_output().repaint_after.has_value()) << "a settled tooltip is idle";

  // ImGui's window still has the short tooltip's size in the frame the long one first shows.
  runner.move_pointer(long_button.center());
  frame(body);
  ASSERT_TRUE(find("tip", WidgetType::Tooltip) == std::nullopt);
  EXPECT_TRUE(runner.last_output().repaint_after.has_value());
  for (int i = 0; i < 3; ++i) {
    frame(body);
  }
  EXPECT_FALSE(runner.last_output().repaint_after.has_value());
}

TEST_F(TooltipTest, AMadeHoverTextIsMadeOnlyInAFrameThatShowsOrRecordsIt) {
  int made = 0;
  const auto body = [&](Ui& ui) {
    add(ui, Button{.caption = "made", .id = "made"}).on_hover_text([&] {
      ++made;
      return std::string{"made tip"};
    });
  };
  frame(body);
  EXPECT_EQ(made, 1) << "a recorded frame";
  const std::optional<WidgetRecord> button = find("made", WidgetType::Button);
  ASSERT_TRUE(button.has_value());
  EXPECT_EQ(button->hover_text, "made tip");

  runner.context().set_recording(false);
  made = 0;
  frame(body);
  EXPECT_EQ(made, 0) << "neither shown nor recorded";
  runner.move_pointer(button->rect.center());
  frame(body);
  frame(body);
  EXPECT_GT(made, 0) << "shown";
}

}  // namespace
}  // namespace voran::toolkit::testing
