// The keyboard focus over a few controls: the order Tab and Shift+Tab follow, which controls
// take part, where the focus goes when its control is no longer drawn, Space and Enter as a
// click, the look, and a control brought into view.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "toolkit/collapsing.h"
#include "toolkit/scroll_area.h"
#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

constexpr Modifiers SHIFT{.shift = true};

class FocusTest : public ToolkitTest {
 protected:
  bool checked = false;
  std::uint64_t number = 32;
  // Which of the optional controls are drawn.
  bool with_box = true;
  bool with_last = true;
  int first_clicks = 0;

  // A button, a check box, a numeric field, a frameless button, a disabled button (never
  // focused), a section header and a last button; labels take no focus.
  auto interface() {
    return [this](Ui& ui) {
      label(ui, "title");
      if (add(ui, Button{.caption = RichText{"first"}, .id = "first"}).clicked) {
        ++first_clicks;
      }
      if (with_box) {
        add(ui, Checkbox{.checked = &checked, .text = RichText{"box"}, .id = "box"});
      }
      add(ui, DragValue{.value = &number, .min = 1, .max = 256, .id = "number"});
      add(ui, Button{.caption = RichText{"link"}, .id = "link", .frame = false});
      ui.scope([&](Ui& off) {
        off.set_enabled(false);
        add(off, Button{.caption = RichText{"off"}, .id = "off"});
      });
      show_section(ui);
      if (with_last) {
        add(ui, Button{.caption = RichText{"last"}, .id = "last"});
      }
    };
  }

  void show() { frame(interface()); }

  void show_section(Ui& ui) {
    toolkit::show(ui, CollapsingHeader{.title = RichText{"section"}, .id_source = "section"},
                  [](Ui&) {});
  }

  // The key, and the frame after the one that saw it.
  void press(Key key, Modifiers modifiers = {}) {
    runner.key(key, modifiers);
    show();
    show();
  }

  std::string focused() const {
    for (const WidgetRecord& widget : runner.record().widgets) {
      if (widget.focused) {
        return widget.id_path;
      }
    }
    return {};
  }
};

enum class Press : std::uint8_t { Tab, ShiftTab };

struct Step {
  Press press;
  std::string_view focused;
};

struct OrderCase {
  std::string name;
  std::vector<Step> steps;

  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class FocusOrderTest : public FocusTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FocusOrderTest, TabAndShiftTabFollowTheEnabledControlsInDrawingOrder) {
  show();
  int step = 0;
  for (const Step& each : GetParam().steps) {
    press(Key::Tab, each.press == Press::ShiftTab ? SHIFT : Modifiers{});
    EXPECT_EQ(focused(), each.focused) << "after step " << step;
    ++step;
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, FocusOrderTest,
                         ::testing::Values(OrderCase{.name = "ForwardAndRound",
                                                     .steps = {{Press::Tab, "first"},
                                                               {Press::Tab, "box"},
                                                               {Press::Tab, "number"},
                                                               {Press::Tab, "link"},
                                                               {Press::Tab, "section/section"},
                                                               {Press::Tab, "last"},
                                                               {Press::Tab, "first"}}},
                                           OrderCase{.name = "BackwardAndRound",
                                                     .steps = {{Press::ShiftTab, "last"},
                                                               {Press::ShiftTab, "section/section"},
                                                               {Press::ShiftTab, "link"},
                                                               {Press::ShiftTab, "number"},
                                                               {Press::ShiftTab, "box"},
                                                               {Press::ShiftTab, "first"},
                                                               {Press::ShiftTab, "last"}}},
                                           OrderCase{.name = "BackAndForth",
                                                     .steps = {{Press::Tab, "first"},
                                                               {Press::Tab, "box"},
                                                               {Press::ShiftTab, "first"},
                                                               {Press::ShiftTab, "last"},
                                                               {Press::Tab, "first"}}}),
                         voran::testing::CaseName{});

enum class Dropped : std::uint8_t { Box, Last, BoxAndLast };

struct GoneCase {
  std::string name;
  std::string_view focus;
  // What is no longer drawn.
  Dropped dropped;
  std::string_view heir;

  friend void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }
};

class GoneFocusTest : public FocusTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneFocusTest, TheFocusGoesToTheNextControlStillDrawnElseTheOneBefore) {
  const GoneCase& param = GetParam();
  show();
  for (int step = 0; step < 10 && focused() != param.focus; ++step) {
    press(Key::Tab);
  }
  ASSERT_EQ(focused(), param.focus);
  with_box = param.dropped == Dropped::Last;
  with_last = param.dropped == Dropped::Box;
  show();
  show();
  EXPECT_EQ(focused(), param.heir);
}

INSTANTIATE_TEST_SUITE_P(Controls, GoneFocusTest,
                         ::testing::Values(GoneCase{.name = "TheNextTakesIt",
                                                    .focus = "box",
                                                    .dropped = Dropped::Box,
                                                    .heir = "number"},
                                           GoneCase{.name = "TheLastHandsItBack",
                                                    .focus = "last",
                                                    .dropped = Dropped::Last,
                                                    .heir = "section/section"},
                                           GoneCase{.name = "AnotherControlGoingChangesNothing",
                                                    .focus = "number",
                                                    .dropped = Dropped::BoxAndLast,
                                                    .heir = "number"}),
                         voran::testing::CaseName{});

TEST_F(FocusTest, SpaceOrEnterOnTheFocusedButtonClicksItOnce) {
  show();
  press(Key::Tab);
  ASSERT_EQ(focused(), "first");
  press(Key::Space);
  EXPECT_EQ(first_clicks, 1);
  press(Key::Enter);
  EXPECT_EQ(first_clicks, 2);
  // With Ctrl or Alt held they are other keys.
  press(Key::Enter, {.ctrl = true});
  press(Key::Space, {.alt = true});
  EXPECT_EQ(first_clicks, 2);
  // The focus is elsewhere.
  press(Key::Tab);
  press(Key::Space);
  EXPECT_EQ(first_clicks, 2);
  EXPECT_TRUE(checked);
}

TEST_F(FocusTest, AHeldSpaceClicksOnce) {
  show();
  press(Key::Tab);
  ASSERT_EQ(focused(), "first");
  runner.key_down(Key::Space);
  show();
  for (int repeat = 0; repeat < 3; ++repeat) {
    runner.key_down(Key::Space, {}, true);
    show();
  }
  runner.key_up(Key::Space);
  show();
  EXPECT_EQ(first_clicks, 1);
}

TEST_F(FocusTest, DigitsTypedRightAfterTheSpaceThatOpensTheEditAreKept) {
  show();
  press(Key::Tab);
  press(Key::Tab);
  press(Key::Tab);
  ASSERT_EQ(focused(), "number");
  // The focus arriving opened the edit; Enter ends it and the field keeps the focus.
  press(Key::Enter);
  ASSERT_EQ(focused(), "number");
  // Space opens it again, and what follows in the same batch is typed into it.
  runner.key_down(Key::Space);
  runner.type_text(U" 70");
  runner.key_up(Key::Space);
  show();
  show();
  press(Key::Enter);
  EXPECT_EQ(number, 70u);
}

TEST_F(FocusTest, AConsumedPressActivatesNothing) {
  int clicks = 0;
  const auto body = [&](Ui& ui) {
    ui.ctx().consume_key({}, Key::Enter);
    if (add(ui, Button{.caption = RichText{"first"}, .id = "first"}).clicked) {
      ++clicks;
    }
  };
  frame(body);
  runner.key(Key::Tab);
  frame(body);
  frame(body);
  ASSERT_TRUE(find("first")->focused);
  runner.key(Key::Enter);
  frame(body);
  frame(body);
  EXPECT_EQ(clicks, 0);
}

TEST_F(FocusTest, TheKeyboardFocusWearsTheActiveBorderUntilAPointerPress) {
  const Stroke active = test_style().visuals.widgets.active.bg_stroke;
  show();
  press(Key::Tab);
  press(Key::Tab);
  ASSERT_EQ(focused(), "box");
  EXPECT_EQ(find("box")->frame_stroke, active);
  EXPECT_NE(find("first")->frame_stroke, active);
  // A press on nothing: neither focus nor look is left.
  runner.move_pointer({400.0f, 390.0f});
  runner.press();
  show();
  runner.release();
  show();
  EXPECT_EQ(focused(), "");
  EXPECT_NE(find("box")->frame_stroke, active);
  EXPECT_EQ(runner.context().focused(), 0u);
  // A press on a control gives it the focus without the look; Tab goes on from it.
  click_at(find("link")->rect.center(), interface());
  show();
  EXPECT_EQ(focused(), "");
  press(Key::Tab);
  EXPECT_EQ(focused(), "section/section");
}

TEST_F(FocusTest, AControlOutOfViewIsBroughtIntoView) {
  constexpr int BUTTONS = 30;
  const ScrollArea area{.id_source = "list", .max_size = {UNBOUNDED, 100.0f}};
  const auto body = [&](Ui& ui) {
    toolkit::show(ui, area, [&](Ui& content) {
      for (int index = 0; index < BUTTONS; ++index) {
        const std::string name = "button " + std::to_string(index);
        add(content, Button{.caption = RichText{name}, .id = name});
      }
    });
  };
  frame(body);
  frame(body);
  ASSERT_GT(find("button 29")->rect.min.y, 100.0f);
  runner.key(Key::Tab, SHIFT);
  for (int settle = 0; settle < 4; ++settle) {
    frame(body);
  }
  const WidgetRecord last = *find("button 29");
  EXPECT_TRUE(last.focused);
  EXPECT_GE(last.rect.min.y, 0.0f);
  EXPECT_LE(last.rect.max.y, 100.0f + EPSILON);
}

}  // namespace
}  // namespace voran::toolkit::testing
