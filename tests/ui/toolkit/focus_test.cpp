// The keyboard focus over a few controls: the order Tab and Shift+Tab follow (where the controls
// stand, scroll areas included), which controls take part, a focus whose control goes, Space and
// Enter as a click, the focus mark, and a control brought into view.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "toolkit/collapsing.h"
#include "toolkit/frame.h"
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

  // The control of the last frame named `id`.
  std::optional<WidgetRecord> by_id(std::string_view id) const {
    for (const WidgetRecord& widget : runner.record().widgets) {
      if (widget.id_path == id) {
        return widget;
      }
    }
    return std::nullopt;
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

TEST_P(FocusOrderTest, TabAndShiftTabFollowTheEnabledControlsTopDown) {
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
  // Left focused: none when the focused control went.
  std::string_view left = "";
  Press next;
  std::string_view then;

  friend void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }
};

class GoneFocusTest : public FocusTest, public ::testing::WithParamInterface<GoneCase> {};

// No other control takes the focus, so the Space pressed next acts on nothing; Tab goes on from
// where the control stood.
TEST_P(GoneFocusTest, AFocusWhoseControlGoesIsNowhereUntilTheNextTab) {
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
  EXPECT_EQ(focused(), param.left);
  const bool was_checked = checked;
  press(Key::Space);
  EXPECT_EQ(first_clicks, 0);
  EXPECT_EQ(checked, was_checked);
  EXPECT_EQ(find("section")->shown_text, "closed");
  press(Key::Tab, param.next == Press::ShiftTab ? SHIFT : Modifiers{});
  EXPECT_EQ(focused(), param.then);
}

INSTANTIATE_TEST_SUITE_P(Controls, GoneFocusTest,
                         ::testing::Values(GoneCase{.name = "TabGoesOnAfterIt",
                                                    .focus = "box",
                                                    .dropped = Dropped::Box,
                                                    .next = Press::Tab,
                                                    .then = "number"},
                                           GoneCase{.name = "ShiftTabGoesOnBeforeIt",
                                                    .focus = "box",
                                                    .dropped = Dropped::Box,
                                                    .next = Press::ShiftTab,
                                                    .then = "first"},
                                           GoneCase{.name = "TheLastGoesRoundToTheFirst",
                                                    .focus = "last",
                                                    .dropped = Dropped::Last,
                                                    .next = Press::Tab,
                                                    .then = "first"},
                                           GoneCase{.name = "AnotherControlGoingChangesNothing",
                                                    .focus = "link",
                                                    .dropped = Dropped::BoxAndLast,
                                                    .left = "link",
                                                    .next = Press::Tab,
                                                    .then = "section/section"}),
                         voran::testing::CaseName{});

TEST_F(FocusTest, ADisabledFocusedControlLeavesTheFocusWithNone) {
  bool enabled = true;
  const auto body = [&](Ui& ui) {
    add(ui, Button{.caption = RichText{"before"}, .id = "before"});
    ui.scope([&](Ui& nested) {
      nested.set_enabled(enabled);
      add(nested, Button{.caption = RichText{"off"}, .id = "off"});
    });
    add(ui, Button{.caption = RichText{"after"}, .id = "after"});
  };
  frame(body);
  runner.key(Key::Tab);
  frame(body);
  runner.key(Key::Tab);
  frame(body);
  frame(body);
  ASSERT_TRUE(find("off")->focused);
  enabled = false;
  frame(body);
  frame(body);
  EXPECT_EQ(runner.context().focused(), 0u);
  // Drawn again: it stays without the focus, which went nowhere.
  enabled = true;
  frame(body);
  frame(body);
  EXPECT_EQ(runner.context().focused(), 0u);
  runner.key(Key::Tab);
  frame(body);
  frame(body);
  EXPECT_TRUE(find("after")->focused);
}

// The button before the field stays enabled only while the field keeps its value. It is drawn
// first, so the Shift+Tab that leaves the field, applying what was typed, reaches it while it is
// still enabled; it goes disabled in the frame the focus comes to it.
TEST_F(FocusTest, AMoveOntoAControlItsOwnKeyDisablesGoesOnPastIt) {
  std::uint64_t value = 32;
  const auto body = [&](Ui& ui) {
    if (add(ui, Button{.caption = RichText{"first"}, .id = "first"}).clicked) {
      ++first_clicks;
    }
    ui.scope([&](Ui& nested) {
      nested.set_enabled(value == 32);
      add(nested, Button{.caption = RichText{"stale"}, .id = "stale"});
    });
    add(ui, DragValue{.value = &value, .min = 1, .max = 256, .id = "value"});
  };
  frame(body);
  for (int step = 0; step < 3; ++step) {
    runner.key(Key::Tab);
    frame(body);
    frame(body);
  }
  ASSERT_EQ(focused(), "value");
  runner.type_text(U"20");
  frame(body);
  runner.key(Key::Tab, SHIFT);
  for (int settle = 0; settle < 3; ++settle) {
    frame(body);
  }
  EXPECT_EQ(value, 20u);
  EXPECT_FALSE(find("stale")->enabled);
  EXPECT_EQ(focused(), "first");
  runner.key(Key::Space);
  frame(body);
  frame(body);
  EXPECT_EQ(first_clicks, 1);
}

struct NeighbourCase {
  std::string name;
  // A button comes in above the rows, so those above the focused one move down.
  bool one_above = false;
  std::vector<std::string_view> dropped;
  Press next;
  std::string_view then;

  friend void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << c.name; }
};

class NeighbourFocusTest : public FocusTest, public ::testing::WithParamInterface<NeighbourCase> {
 protected:
  std::vector<std::string_view> rows{"a", "b", "c", "d", "end"};

  void show_rows() {
    frame([this](Ui& ui) {
      for (const std::string_view row : rows) {
        add(ui, Button{.caption = RichText{std::string{row}}, .id = row});
      }
    });
  }
};

// The focused c goes: the next Tab goes to what came after it and Shift+Tab to what came before,
// though another control now stands where it stood; where its neighbour is gone too, its place
// serves.
TEST_P(NeighbourFocusTest, ALostFocusGoesOnFromItsNeighbours) {
  const NeighbourCase& param = GetParam();
  show_rows();
  for (int step = 0; step < 3; ++step) {
    runner.key(Key::Tab);
    show_rows();
    show_rows();
  }
  ASSERT_EQ(focused(), "c");
  if (param.one_above) {
    rows.insert(rows.begin(), "new");
  }
  for (const std::string_view gone : param.dropped) {
    std::erase(rows, gone);
  }
  show_rows();
  show_rows();
  ASSERT_EQ(focused(), "");
  runner.key(Key::Tab, param.next == Press::ShiftTab ? SHIFT : Modifiers{});
  show_rows();
  show_rows();
  EXPECT_EQ(focused(), param.then);
}

INSTANTIATE_TEST_SUITE_P(Rows, NeighbourFocusTest,
                         ::testing::Values(NeighbourCase{.name = "TabGoesToTheOneAfter",
                                                         .one_above = true,
                                                         .dropped = {"c"},
                                                         .next = Press::Tab,
                                                         .then = "d"},
                                           NeighbourCase{.name = "ShiftTabGoesToTheOneBefore",
                                                         .one_above = true,
                                                         .dropped = {"c"},
                                                         .next = Press::ShiftTab,
                                                         .then = "b"},
                                           NeighbourCase{
                                               .name = "WithTheOneAfterGoneTooItsPlaceServes",
                                               .dropped = {"c", "d"},
                                               .next = Press::Tab,
                                               .then = "end"}),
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

struct MarkCase {
  std::string name;
  std::string_view control;
  FocusMark mark;
  // A field the focus comes to opens its edit, which has a look of its own: Enter ends it.
  bool end_edit = false;

  friend void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }
};

class FocusMarkTest : public FocusTest, public ::testing::WithParamInterface<MarkCase> {
 protected:
  // The strokes drawn in the mark's colour.
  std::vector<ShapeRecord> marks() const {
    std::vector<ShapeRecord> found;
    for (const ShapeRecord& shape : runner.record().shapes) {
      if (shape.type == ShapeType::RectStroke && shape.color == FOCUS_MARK.color) {
        found.push_back(shape);
      }
    }
    return found;
  }
};

// The ring goes around a framed box, in the spacing, and along the edge of a frameless one; the
// control looks as it does without the focus.
TEST_P(FocusMarkTest, TheFocusedControlDrawsTheMarkAndKeepsItsLook) {
  const MarkCase& param = GetParam();
  show();
  ASSERT_TRUE(marks().empty());
  ASSERT_TRUE(by_id(param.control));
  const WidgetRecord unfocused = *by_id(param.control);
  for (int step = 0; step < 10 && focused() != param.control; ++step) {
    press(Key::Tab);
  }
  ASSERT_EQ(focused(), param.control);
  if (param.end_edit) {
    press(Key::Enter);
  }
  const WidgetRecord control = *by_id(param.control);
  const float reach =
      param.mark == FocusMark::AroundFrame ? FOCUS_MARK_GAP + FOCUS_MARK.width : 0.0f;
  const std::vector<ShapeRecord> drawn = marks();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn.front().rect, expand(control.rect, Margin::same(reach)));
  EXPECT_EQ(drawn.front().stroke_width, FOCUS_MARK.width);
  EXPECT_EQ(control.frame_stroke, unfocused.frame_stroke);
  EXPECT_EQ(control.fill, unfocused.fill);
  EXPECT_EQ(control.text_color, unfocused.text_color);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FocusMarkTest,
    ::testing::Values(
        MarkCase{.name = "Button", .control = "first", .mark = FocusMark::AroundFrame},
        MarkCase{.name = "CheckBox", .control = "box", .mark = FocusMark::AroundFrame},
        MarkCase{.name = "NumberField",
                 .control = "number",
                 .mark = FocusMark::AroundFrame,
                 .end_edit = true},
        MarkCase{.name = "FramelessButton", .control = "link", .mark = FocusMark::AlongEdge},
        MarkCase{
            .name = "SectionHeader", .control = "section/section", .mark = FocusMark::AlongEdge}),
    voran::testing::CaseName{});

TEST_F(FocusTest, APointerPressEndsTheMark) {
  show();
  press(Key::Tab);
  press(Key::Tab);
  ASSERT_EQ(focused(), "box");
  // A press on nothing: neither focus nor mark is left.
  runner.move_pointer({400.0f, 390.0f});
  runner.press();
  show();
  runner.release();
  show();
  EXPECT_EQ(focused(), "");
  EXPECT_EQ(runner.context().focused(), 0u);
  for (const ShapeRecord& shape : runner.record().shapes) {
    EXPECT_NE(shape.color, FOCUS_MARK.color);
  }
  // A press on a control gives it the focus without the mark; Tab goes on from it.
  click_at(find("link")->rect.center(), interface());
  show();
  EXPECT_EQ(focused(), "");
  press(Key::Tab);
  EXPECT_EQ(focused(), "section/section");
}

// A frame draws its border after its content: a row's border must not cross the ring of the
// button it holds, nor may anything else its window draws later.
TEST_F(FocusTest, TheMarkIsDrawnOverTheFrameAroundItsControl) {
  const Stroke border{1.0f, Color32::from_hex(0x123456)};
  const auto body = [&](Ui& ui) {
    toolkit::show(ui, Frame{.stroke = border},
                  [](Ui& row) { add(row, Button{.caption = RichText{"framed"}, .id = "framed"}); });
  };
  frame(body);
  runner.key(Key::Tab);
  frame(body);
  frame(body);
  ASSERT_TRUE(find("framed")->focused);
  const std::vector<ShapeRecord>& shapes = runner.record().shapes;
  const auto mark = std::ranges::find_if(
      shapes, [](const ShapeRecord& shape) { return shape.color == FOCUS_MARK.color; });
  const auto frame_border = std::ranges::find_if(
      shapes, [&](const ShapeRecord& shape) { return shape.color == border.color; });
  ASSERT_NE(mark, shapes.end());
  ASSERT_NE(frame_border, shapes.end());
  EXPECT_GT(mark - shapes.begin(), frame_border - shapes.begin());
  EXPECT_EQ(mark, shapes.end() - 1) << "drawn over by what follows";
}

// A footer drawn before what stands above it, and a row of presets laid out from the right: the
// order is the reading order, not the drawing order.
TEST_F(FocusTest, TheOrderFollowsWhereTheControlsStandNotWhenTheyAreDrawn) {
  const auto body = [](Ui& ui) {
    Ui footer = ui.child(ui.take_bottom(40.0f), Layout::top_down(Align::Min));
    add(footer, Button{.caption = RichText{"footer"}, .id = "footer"});
    ui.horizontal([](Ui& row) {
      add(row, Button{.caption = RichText{"field"}, .id = "field"});
      row.with_layout(Layout::right_to_left(Align::Center), [](Ui& presets) {
        for (const std::string_view preset : {"64", "32", "16"}) {
          add(presets,
              Button{.caption = RichText{std::string{preset}}, .id = preset, .small = true});
        }
      });
    });
    add(ui, Button{.caption = RichText{"below"}, .id = "below"});
  };
  frame(body);
  std::vector<std::string> forward;
  for (int step = 0; step < 6; ++step) {
    runner.key(Key::Tab);
    frame(body);
    frame(body);
    forward.push_back(focused());
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"field", "16", "32", "64", "below", "footer"}));
  runner.key(Key::Tab);
  frame(body);
  frame(body);
  EXPECT_EQ(focused(), "field");
  runner.key(Key::Tab, SHIFT);
  frame(body);
  frame(body);
  EXPECT_EQ(focused(), "footer");
}

class ScrollFocusTest : public FocusTest {
 protected:
  static constexpr int BUTTONS = 30;
  static constexpr float LIST_HEIGHT = 100.0f;

  // Above and below a list of buttons that scrolls, with no content margin, 10 points in from
  // the window's edges.
  void list(Ui& root) {
    Ui ui = root.child(shrink(root.max_rect(), Margin::same(10.0f)), Layout::top_down(Align::Min));
    add(ui, Button{.caption = RichText{"above"}, .id = "above"});
    toolkit::show(
        ui,
        ScrollArea{
            .id_source = "list", .max_size = {UNBOUNDED, LIST_HEIGHT}, .content_margin = Margin{}},
        [&](Ui& content) {
          for (int index = 0; index < BUTTONS; ++index) {
            const std::string name = "button " + std::to_string(index);
            add(content, Button{.caption = RichText{name}, .id = name});
          }
        });
    add(ui, Button{.caption = RichText{"below"}, .id = "below"});
  }

  void step(Modifiers modifiers = {}) {
    runner.key(Key::Tab, modifiers);
    for (int settle = 0; settle < 4; ++settle) {
      frame([&](Ui& ui) { list(ui); });
    }
  }

  Rect list_rect() const {
    for (const WidgetRecord& widget : runner.record().widgets) {
      if (widget.type == WidgetType::ScrollArea) {
        return widget.rect;
      }
    }
    return {};
  }

  // The mark drawn, and what it was clipped to.
  std::optional<ShapeRecord> mark() const {
    for (const ShapeRecord& shape : runner.record().shapes) {
      if (shape.type == ShapeType::RectStroke && shape.color == FOCUS_MARK.color) {
        return shape;
      }
    }
    return std::nullopt;
  }

  static bool inside(Rect inner, Rect outer) {
    return inner.min.x >= outer.min.x - EPSILON && inner.min.y >= outer.min.y - EPSILON &&
           inner.max.x <= outer.max.x + EPSILON && inner.max.y <= outer.max.y + EPSILON;
  }
};

// The list's buttons stand where the list stands, those out of view too; the one the focus comes
// to is scrolled into view, and its mark, outside the list at its edge, is not cut off.
TEST_F(ScrollFocusTest, TheListsControlsAreReachedAndBroughtIntoViewWithTheirMark) {
  frame([&](Ui& ui) { list(ui); });
  frame([&](Ui& ui) { list(ui); });
  ASSERT_GT(by_id("button 29")->rect.min.y, list_rect().max.y);
  step(SHIFT);
  ASSERT_EQ(focused(), "below");
  step(SHIFT);
  ASSERT_EQ(focused(), "button 29");
  const Rect view = list_rect();
  EXPECT_TRUE(inside(by_id("button 29")->rect, view));
  ASSERT_TRUE(mark());
  EXPECT_GT(mark()->rect.max.y, view.max.y) << "the mark reaches below the list";
  EXPECT_TRUE(inside(mark()->rect, mark()->clip)) << "the mark is cut off";

  step();
  step();
  ASSERT_EQ(focused(), "above");
  step();
  ASSERT_EQ(focused(), "button 0");
  EXPECT_TRUE(inside(by_id("button 0")->rect, list_rect()));
  ASSERT_TRUE(mark());
  EXPECT_LT(mark()->rect.min.x, list_rect().min.x) << "the mark reaches left of the list";
  EXPECT_TRUE(inside(mark()->rect, mark()->clip)) << "the mark is cut off";
}

// A list scrolled wholly out of the view of the area around it still lays its buttons out, so
// Tab reaches them, and both areas scroll to the one it reaches.
TEST_F(FocusTest, AnAreaOutOfItsParentsViewIsInTheOrder) {
  const auto body = [](Ui& ui) {
    toolkit::show(
        ui, ScrollArea{.id_source = "outer", .max_size = {UNBOUNDED, 100.0f}}, [](Ui& outer) {
          add(outer, Button{.caption = RichText{"top"}, .id = "top"});
          outer.add_space(300.0f);
          toolkit::show(outer, ScrollArea{.id_source = "inner", .max_size = {UNBOUNDED, 60.0f}},
                        [](Ui& inner) {
                          for (const std::string_view name : {"one", "two", "three"}) {
                            add(inner, Button{.caption = RichText{std::string{name}}, .id = name});
                          }
                        });
          add(outer, Button{.caption = RichText{"end"}, .id = "end"});
        });
  };
  frame(body);
  frame(body);
  runner.key(Key::Tab);
  frame(body);
  frame(body);
  ASSERT_EQ(focused(), "top");
  runner.key(Key::Tab);
  for (int settle = 0; settle < 4; ++settle) {
    frame(body);
  }
  ASSERT_EQ(focused(), "one");
  const Rect one = by_id("one")->rect;
  EXPECT_GE(one.min.y, 0.0f);
  EXPECT_LE(one.max.y, 100.0f + EPSILON);
}

}  // namespace
}  // namespace voran::toolkit::testing
