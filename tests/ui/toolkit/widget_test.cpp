// Buttons, check boxes and drag fields under the pointer and the keyboard, and what a disabled
// region does to them.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/case_name.h"
#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

// Every vertex colour the frame drew, in ImGui's packed form.
std::vector<std::uint32_t> drawn_colors(const FrameOutput& output) {
  // Walks every draw list in order and every vertex in each, so the result holds one entry per
  // vertex in drawing order, repeats included.
  std::vector<std::uint32_t> colors;
  for (int list = 0; list < output.draw_data->CmdListsCount; ++list) {
    for (const ImDrawVert& vertex : output.draw_data->CmdLists[list]->VtxBuffer) {
      colors.push_back(vertex.col);
    }
  }
  return colors;
}

// Matches the packed form exactly, so a colour faded by any opacity counts as a different colour,
// and a shape that is recorded but built into no vertex reads as not drawn.
bool drew(const FrameOutput& output, Color32 color) {
  return std::ranges::count(drawn_colors(output), to_imgui(color)) > 0;
}

class WidgetTest : public ToolkitTest {};

TEST_F(WidgetTest, DisabledRegionReportsNoClicksAndRecordsWidgetsDisabled) {
  int enabled_clicks = 0;
  int disabled_clicks = 0;
  bool checked = false;
  Rect enabled_button{};
  Rect disabled_button{};
  Rect checkbox{};
  // The rects are rewritten every frame, so the next click_at aims at where each widget was laid
  // out last.
  const auto body = [&](Ui& ui) {
    const Response enabled = add(ui, Button{"before"});
    enabled_clicks += enabled.clicked ? 1 : 0;
    enabled_button = enabled.rect;
    // Only widgets added after this call in the same ui are disabled; the button above stays
    // enabled and counts its click.
    ui.set_enabled(false);
    const Response response = add(ui, Button{"after"});
    disabled_clicks += response.clicked ? 1 : 0;
    disabled_button = response.rect;
    checkbox = add(ui, Checkbox{&checked, "check"}).rect;
  };
  // This first frame only fills the rects; the click frames that follow aim at them.
  frame(body);
  click_at(enabled_button.center(), body);
  click_at(disabled_button.center(), body);
  click_at(checkbox.center(), body);
  EXPECT_EQ(enabled_clicks, 1);
  EXPECT_EQ(disabled_clicks, 0);
  EXPECT_FALSE(checked);
  const auto before = find("before");
  const auto after = find("after");
  const auto check = find("check");
  ASSERT_TRUE(before && after && check);
  EXPECT_TRUE(before->enabled);
  EXPECT_FALSE(after->enabled);
  EXPECT_FALSE(check->enabled);
  // The pointer was over `after` and pressed, yet a disabled widget records neither hover nor
  // press.
  EXPECT_FALSE(after->hovered || after->pressed);
}

TEST_F(WidgetTest, DisabledRegionPaintsFaded) {
  const Color32 caption = Color32::from_rgb(200, 100, 50);
  float opacity = 1.0f;
  const FrameOutput& output = frame([&](Ui& ui) {
    ui.scope([&](Ui& region) {
      region.set_enabled(false);
      // The opacity is read from the painter the region hands out after set_enabled(false); the
      // test expects it to equal the style's disabled_alpha and to be below one.
      opacity = region.painter().opacity();
      add(region, Button{RichText{"faded"}.with_color(caption)});
    });
  });
  EXPECT_EQ(opacity, test_style().visuals.disabled_alpha);
  EXPECT_LT(opacity, 1.0f);
  // The caption's vertices carry its colour passed through gamma_multiply with that opacity, and
  // no vertex carries the plain colour, so the fade reaches the text itself.
  EXPECT_TRUE(drew(output, caption.gamma_multiply(opacity)));
  EXPECT_FALSE(drew(output, caption));
}

TEST_F(WidgetTest, EnabledRegionPaintsUnfaded) {
  const Color32 caption = Color32::from_rgb(200, 100, 50);
  const FrameOutput& output =
      frame([&](Ui& ui) { add(ui, Button{RichText{"plain"}.with_color(caption)}); });
  EXPECT_TRUE(drew(output, caption));
}

// What lies wholly outside the clip rectangle is written down but never built into the draw
// list; what crosses it is drawn (and clipped by ImGui).
TEST_F(WidgetTest, ShapesAndSizedWidgetsOutsideTheClipAreNotDrawn) {
  const Color32 outside = Color32::from_rgb(200, 100, 50);
  const Color32 crossing = Color32::from_rgb(50, 100, 200);
  const Color32 caption = Color32::from_rgb(10, 220, 30);
  const FrameOutput& output = frame([&](Ui& ui) {
    ui.scope([&](Ui& region) {
      Painter painter = region.painter();
      // The painter is copied, given a 100 × 100 clip and installed with set_painter, so later
      // painter() calls in this region use that clip.
      painter.set_clip_rect({{0.0f, 0.0f}, {100.0f, 100.0f}});
      region.set_painter(painter);
      // x 150 to 180 lies wholly right of the clip's edge at 100; the next rectangle, x 90 to 120,
      // crosses it.
      region.painter().rect_filled({{150.0f, 10.0f}, {180.0f, 40.0f}}, {}, outside);
      region.painter().rect_filled({{90.0f, 10.0f}, {120.0f, 40.0f}}, {}, crossing);
      // 200 points of space push both sized widgets below the clip's bottom at 100, so neither of
      // them crosses it.
      region.add_space(200.0f);
      add(region, Button{.caption = RichText{"below"}.with_color(caption),
                         .exact_size = Vec2{60.0f, 20.0f}});
      add(region, Label{.text = RichText{"cut away"}.with_color(caption),
                        .exact_size = Vec2{60.0f, 20.0f}});
    });
  });
  EXPECT_FALSE(drew(output, outside));
  EXPECT_TRUE(drew(output, crossing));
  EXPECT_FALSE(drew(output, caption));
  const auto shapes = runner.record().shapes;
  // The wholly outside rectangle is recorded once among the frame's shapes, even though none of
  // its vertices were built.
  EXPECT_EQ(std::ranges::count_if(shapes,
                                  [&](const ShapeRecord& shape) { return shape.color == outside; }),
            1);
  ASSERT_TRUE(find("below") && find("cut away"));
  // The width comes from exact_size alone, so the record keeps 60 points even though the text was
  // never laid out.
  EXPECT_FLOAT_EQ(find("cut away")->rect.width(), 60.0f);
  EXPECT_EQ(find("cut away")->shown_text, "") << "nothing of it was laid out";
}

// Where the pointer goes down and where it comes up, relative to the button.
struct ClickCase {
  std::string name;
  // Both over the button's centre unless a row moves them.
  Vec2 press_offset{};
  Vec2 release_offset{};
  // Whether the release frame should report a click.
  bool clicked;

  friend void PrintTo(const ClickCase& click, std::ostream* out) { *out << click.name; }
};

class ButtonClickTest : public WidgetTest, public ::testing::WithParamInterface<ClickCase> {};

// Six frames in all: layout, hover at the press point, press, move to the release point, release,
// and one after; index 4 is therefore the release frame, and index 5 catches a late click.
TEST_P(ButtonClickTest, ClickedOnlyOnPressThenReleaseOverIt) {
  const ClickCase& param = GetParam();
  std::vector<bool> clicks;
  Rect rect{};
  const auto body = [&](Ui& ui) {
    const Response response = add(ui, Button{.caption = "target", .min_size = {100.0f, 40.0f}});
    rect = response.rect;
    clicks.push_back(response.clicked);
  };
  frame(body);
  runner.move_pointer(rect.center() + param.press_offset);
  frame(body);
  runner.press();
  frame(body);
  runner.move_pointer(rect.center() + param.release_offset);
  frame(body);
  runner.release();
  frame(body);
  frame(body);
  ASSERT_EQ(clicks.size(), 6u);
  // Only the frame of the release can report the click.
  EXPECT_EQ(clicks[4], param.clicked);
  EXPECT_EQ(std::ranges::count(clicks, true), param.clicked ? 1 : 0);
}

// With min_size 100 × 40 the button reaches at least 50 points either side of its centre and 20
// above and below it, so offsets of ±30 and 10 stay on it while 200 down leaves it; a press off
// the button with the release on it gives no click.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonClickTest,
    ::testing::Values(
        ClickCase{.name = "PressAndReleaseOver", .clicked = true},
        ClickCase{.name = "MovedWithinBeforeRelease",
                  .press_offset = {-30.0f, 0.0f},
                  .release_offset = {30.0f, 10.0f},
                  .clicked = true},
        ClickCase{.name = "ReleasedOutside", .release_offset = {0.0f, 200.0f}, .clicked = false},
        ClickCase{.name = "PressedOutside", .press_offset = {0.0f, 200.0f}, .clicked = false}),
    voran::testing::CaseName{});

// test_style gives every state colours of its own, so each check of frame stroke, text colour and
// fill points to a single state; the fill is compared against weak_bg_fill.
TEST_F(WidgetTest, ButtonTakesTheStyleOfItsState) {
  const Style style = test_style();
  Rect rect{};
  const auto body = [&](Ui& ui) { rect = add(ui, Button{"state"}).rect; };
  const auto expect_state = [&](const WidgetVisuals& visuals, const char* state) {
    const auto button = find("state");
    ASSERT_TRUE(button) << state;
    EXPECT_EQ(button->frame_stroke, visuals.bg_stroke) << state;
    EXPECT_EQ(button->text_color, visuals.fg_stroke.color) << state;
    EXPECT_EQ(button->fill, visuals.weak_bg_fill) << state;
  };
  runner.move_pointer({400.0f, 300.0f});
  frame(body);
  expect_state(style.visuals.widgets.inactive, "inactive");
  runner.move_pointer(rect.center());
  frame(body);
  expect_state(style.visuals.widgets.hovered, "hovered");
  EXPECT_TRUE(find("state")->hovered);
  runner.press();
  frame(body);
  expect_state(style.visuals.widgets.active, "active");
  EXPECT_TRUE(find("state")->pressed);
  runner.release();
  frame(body);
  // After the release, with the pointer still over it, the button goes from active back to
  // hovered.
  expect_state(style.visuals.widgets.hovered, "hovered again");
  runner.move_pointer({400.0f, 300.0f});
  frame(body);
  expect_state(style.visuals.widgets.inactive, "inactive again");
}

// Each click_at spans a press frame and a release frame; each of the two clicks reports changed in
// one frame, so `changed` ends with two true entries.
TEST_F(WidgetTest, CheckboxTogglesOnClick) {
  bool checked = false;
  std::vector<bool> changed;
  Rect rect{};
  const auto body = [&](Ui& ui) {
    const Response response = add(ui, Checkbox{&checked, "option"});
    rect = response.rect;
    changed.push_back(response.changed);
  };
  frame(body);
  click_at(rect.center(), body);
  EXPECT_TRUE(checked);
  EXPECT_EQ(find("option")->shown_text, "on");
  click_at(rect.center(), body);
  EXPECT_FALSE(checked);
  EXPECT_EQ(std::ranges::count(changed, true), 2);
}

// Fixture for one unsigned field bound to `value`, ranged 1 to 256 at one unit per point; every
// helper goes through show, so each frame refreshes `rect` and appends its changed flag to
// `changes`.
class DragValueTest : public WidgetTest {
 protected:
  std::uint64_t value = 0;
  DragValue field{.value = &value, .speed = 1.0, .min = 1, .max = 256};
  Rect rect{};
  std::vector<bool> changes;

  void show() {
    frame([&](Ui& ui) {
      const Response response = add(ui, field);
      rect = response.rect;
      changes.push_back(response.changed);
    });
  }

  // Presses on the field, moves the pointer by `distance` and releases, a frame each.
  void drag_by(float distance) {
    // The first frame lays the field out so the pointer can aim at its centre; hover, press, move
    // and release then take one frame each, because the context takes one button change per frame.
    show();
    runner.move_pointer(rect.center());
    show();
    runner.press();
    show();
    runner.move_pointer(rect.center() + Vec2{distance, 0.0f});
    show();
    runner.release();
    show();
  }

  // Opens the field's text input with a double click; the typed text replaces the whole value.
  void open_text_input() {
    show();
    runner.move_pointer(rect.center());
    show();
    // Two press and release pairs in successive frames make the double click, and each button
    // change gets a frame of its own.
    for (int click = 0; click < 2; ++click) {
      runner.press();
      show();
      runner.release();
      show();
    }
  }

  // Opens the field's text input with a double click, types `text` and presses Enter.
  void type_by_double_click(std::u32string_view text) {
    open_text_input();
    type(text);
  }

  // Ctrl is held only across the press frame and is lifted after the release, before the frame
  // that follows.
  void type_by_ctrl_click(std::u32string_view text) {
    show();
    runner.move_pointer(rect.center());
    show();
    runner.set_modifiers({.ctrl = true});
    runner.press();
    show();
    runner.release();
    runner.set_modifiers({});
    show();
    type(text);
  }

  // The text goes in one frame and Enter in the next, and then one more frame is shown before the
  // caller reads the value.
  void type(std::u32string_view text) {
    runner.type_text(text);
    show();
    runner.key(Key::Enter);
    show();
    show();
  }
};

// The expected value is start plus speed times distance, clamped to 1..256: 100 + 0.5 × 40 = 120,
// 100 + 2 × −10 = 80, and 20 − 300 falls below the minimum and gives 1.
struct DragCase {
  std::string name;
  double speed;
  float distance;
  // The value before the drag.
  std::uint64_t start = 100;
  std::uint64_t expected;
};

class DragSpeedTest : public DragValueTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragSpeedTest, DraggingMovesBySpeedTimesPoints) {
  const DragCase& param = GetParam();
  value = param.start;
  field.speed = param.speed;
  drag_by(param.distance);
  EXPECT_EQ(value, param.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DragSpeedTest,
    ::testing::Values(
        DragCase{.name = "OnePerPoint", .speed = 1.0, .distance = 40.0f, .expected = 140},
        DragCase{.name = "HalfPerPoint", .speed = 0.5, .distance = 40.0f, .expected = 120},
        DragCase{.name = "TwoPerPointLeft", .speed = 2.0, .distance = -10.0f, .expected = 80},
        DragCase{.name = "FarRightStopsAtMax", .speed = 1.0, .distance = 5000.0f, .expected = 256},
        DragCase{.name = "FarLeftStopsAtMin", .speed = 1.0, .distance = -5000.0f, .expected = 1},
        // Further down than zero would wrap round in an unsigned value.
        DragCase{.name = "PastZeroStopsAtMin",
                 .speed = 1.0,
                 .distance = -300.0f,
                 .start = 20,
                 .expected = 1}),
    voran::testing::CaseName{});

TEST_F(DragValueTest, TypedValueAboveTheRangeGivesTheMaximum) {
  value = 32;
  type_by_double_click(U"300");
  EXPECT_EQ(value, 256u);
  // Finding the field by the text 256 shows that it displays the clamped value and not the typed
  // 300.
  const auto shown = find("256", WidgetType::DragValue);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->shown_text, "256");
}

TEST_F(DragValueTest, TypedValueBelowTheRangeGivesTheMinimum) {
  value = 32;
  // 0 is below the minimum of 1 and is raised to it; this case opens the input with a Ctrl+click
  // instead of a double click.
  type_by_ctrl_click(U"0");
  EXPECT_EQ(value, 1u);
}

TEST_F(DragValueTest, TypedValueInTheRangeIsTaken) {
  value = 32;
  type_by_ctrl_click(U"200");
  EXPECT_EQ(value, 200u);
  EXPECT_TRUE(std::ranges::count(changes, true) > 0);
  // The field is a drag field again: a drag moves the new value (late enough not to make a
  // double click with the Ctrl+click).
  runner.advance_time(1.0);
  drag_by(10.0f);
  // A 10-point drag at speed 1 from 200 gives 210, so the drag starts from the typed value.
  EXPECT_EQ(value, 210u);
}

struct TypedCase {
  std::string name;
  std::u32string typed;
  std::uint64_t expected;

  friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

class TypedTextTest : public DragValueTest, public ::testing::WithParamInterface<TypedCase> {};

// The field reads the whole text as one decimal number and clamps it; a text that is not one
// leaves the value alone.
TEST_P(TypedTextTest, TypedTextIsReadAsAWholeDecimalNumber) {
  // Every case starts from 32, so an expected 32 means the text was rejected and the value was
  // left alone.
  value = 32;
  type_by_double_click(GetParam().typed);
  EXPECT_EQ(value, GetParam().expected);
}

// Texts that parse are clamped to 1..256, so 0 and −5 give 1 and 300 and the over-long number give
// 256; blanks around a number and a plus sign are accepted, while fractions, exponents, letters
// and empty text keep 32.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedTextTest,
    ::testing::Values(TypedCase{.name = "Zero", .typed = U"0", .expected = 1},
                      TypedCase{.name = "AboveTheRange", .typed = U"300", .expected = 256},
                      // A scanf-style reading wraps this round to the largest value.
                      TypedCase{.name = "Negative", .typed = U"-5", .expected = 1},
                      TypedCase{.name = "BeyondSixtyFourBits",
                                .typed = U"99999999999999999999999",
                                .expected = 256},
                      TypedCase{.name = "Letters", .typed = U"abc", .expected = 32},
                      TypedCase{.name = "DigitsThenLetters", .typed = U"4a", .expected = 32},
                      TypedCase{.name = "Fraction", .typed = U"12.5", .expected = 32},
                      TypedCase{.name = "Exponent", .typed = U"1e2", .expected = 32},
                      TypedCase{.name = "Empty", .typed = U"", .expected = 32},
                      TypedCase{.name = "Blanks", .typed = U" ", .expected = 32},
                      TypedCase{.name = "BlanksAround", .typed = U" 48 ", .expected = 48},
                      TypedCase{.name = "PlusSign", .typed = U"+7", .expected = 7},
                      TypedCase{.name = "LeadingZeros", .typed = U"0016", .expected = 16}),
    voran::testing::CaseName{});

class TypedCommitTest : public DragValueTest {
 protected:
  // One character a frame, as a person types.
  void type_slowly(std::u32string_view text) {
    // One character per frame, so a field that wrote the value at each keystroke would show that
    // before Enter.
    for (const char32_t character : text) {
      runner.type_text(std::u32string(1, character));
      show();
    }
  }
};

TEST_F(TypedCommitTest, ATypedValueTakesEffectOnEnterNotAtEachKeystroke) {
  value = 32;
  open_text_input();
  // Entries from the frames that opened the input are dropped, so the count covers only the typing
  // and Enter.
  changes.clear();
  type_slowly(U"16");
  show();
  EXPECT_EQ(value, 32u) << "the field wrote a value before Enter";
  EXPECT_EQ(std::ranges::count(changes, true), 0);
  runner.key(Key::Enter);
  show();
  show();
  EXPECT_EQ(value, 16u);
  EXPECT_EQ(std::ranges::count(changes, true), 1);
}

TEST_F(TypedCommitTest, LeavingTheFieldTakesTheTypedValue) {
  value = 32;
  open_text_input();
  type_slowly(U"48");
  EXPECT_EQ(value, 32u);
  // A press 200 points below the field lands off it and ends the edit, which takes the typed 48.
  runner.move_pointer(rect.center() + Vec2{0.0f, 200.0f});
  show();
  runner.press();
  show();
  runner.release();
  show();
  EXPECT_EQ(value, 48u);
}

// A widget drawn before the field that takes the press ends the edit before the field runs.
TEST_F(TypedCommitTest, AClickOnAWidgetDrawnBeforeTheFieldTakesTheTypedValue) {
  value = 32;
  Rect button{};
  int clicks = 0;
  std::uint64_t value_at_click = 0;
  const auto body = [&](Ui& ui) {
    // The button is added before the field, so in the click's frame its response is produced
    // before the field runs.
    const Response pressed = add(ui, Button{.caption = RichText{"before"}, .id = "before"});
    button = pressed.rect;
    if (pressed.clicked) {
      ++clicks;
      value_at_click = value;
    }
    const Response response = add(ui, field);
    rect = response.rect;
    changes.push_back(response.changed);
  };
  frame(body);
  runner.move_pointer(rect.center());
  frame(body);
  for (int click = 0; click < 2; ++click) {
    runner.press();
    frame(body);
    runner.release();
    frame(body);
  }
  runner.type_text(U"48");
  frame(body);
  EXPECT_EQ(value, 32u);
  // When the button reports its click, `value` already reads 48, so the edit ended before the
  // button's response came back.
  click_at(button.center(), body);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(value_at_click, 48u) << "the button's click saw the value from before the edit";
  EXPECT_EQ(value, 48u);
}

TEST_F(TypedCommitTest, EscapeDropsTheTypedText) {
  value = 32;
  open_text_input();
  type_slowly(U"48");
  runner.key(Key::Escape);
  show();
  show();
  EXPECT_EQ(value, 32u);
  // The field is a drag field again.
  runner.advance_time(1.0);
  // Escape left 32, so a drag of 8 points at speed 1 gives 40, starting from the untouched value.
  drag_by(8.0f);
  EXPECT_EQ(value, 40u);
}

// How the test ends the typed edit; each value picks one branch of the switch below.
enum class EditEnd : std::uint8_t {
  Enter,
  CtrlClickOnAFieldDrawnBefore,
  CtrlClickOnAFieldDrawnAfter,
  Tab,
  ShiftTab,
  // A shortcut asks the toolkit to end it before anything is drawn.
  Shortcut,
  Escape,
};

struct EditEndCase {
  std::string name;
  EditEnd end;
  std::uint64_t expected;

  friend void PrintTo(const EditEndCase& c, std::ostream* os) { *os << c.name; }
};

// Adds fields before and after the one under test, bound to their own values 5 and 6; the test
// checks that ending the edit leaves both as they were.
class EditEndTest : public DragValueTest, public ::testing::WithParamInterface<EditEndCase> {
 protected:
  std::uint64_t before_value = 5;
  std::uint64_t after_value = 6;
  bool end_now = false;

  // Fields above and below the one typed into.
  auto interface() {
    return [this](Ui& ui) {
      // With end_now set, the context is asked to end the edit at the start of the frame, before
      // any field is added.
      if (end_now) {
        ui.ctx().end_text_edit();
      }
      add(ui, DragValue{.value = &before_value, .min = 1, .max = 256, .id = "before"});
      rect = add(ui, field).rect;
      add(ui, DragValue{.value = &after_value, .min = 1, .max = 256, .id = "after"});
    };
  }

  void ctrl_click(Vec2 point) {
    runner.move_pointer(point);
    frame(interface());
    runner.set_modifiers({.ctrl = true});
    runner.press();
    frame(interface());
    runner.release();
    runner.set_modifiers({});
    frame(interface());
  }
};

// Whatever ends the edit, the typed text becomes the value; only Escape drops it.
TEST_P(EditEndTest, TheTypedValueTakesEffectHoweverTheEditEnds) {
  value = 32;
  frame(interface());
  runner.move_pointer(rect.center());
  frame(interface());
  for (int click = 0; click < 2; ++click) {
    runner.press();
    frame(interface());
    runner.release();
    frame(interface());
  }
  runner.type_text(U"48");
  frame(interface());
  ASSERT_EQ(value, 32u);
  const Rect typed_into = rect;
  switch (GetParam().end) {
    case EditEnd::Enter:
      runner.key(Key::Enter);
      break;
    case EditEnd::CtrlClickOnAFieldDrawnBefore:
      // A neighbour's centre lies one field height plus the 4-point item spacing away: for a field
      // h tall, h + 4 above its centre.
      ctrl_click(typed_into.center() - Vec2{0.0f, typed_into.height() + 4.0f});
      break;
    case EditEnd::CtrlClickOnAFieldDrawnAfter:
      ctrl_click(typed_into.center() + Vec2{0.0f, typed_into.height() + 4.0f});
      break;
    case EditEnd::Tab:
      runner.key(Key::Tab);
      break;
    case EditEnd::ShiftTab:
      runner.key(Key::Tab, {.shift = true});
      break;
    case EditEnd::Shortcut:
      end_now = true;
      break;
    case EditEnd::Escape:
      runner.key(Key::Escape);
      break;
  }
  // The value is checked in the very frame the ending input arrives, not only one frame later.
  frame(interface());
  EXPECT_EQ(value, GetParam().expected) << "in the frame the edit ended";
  end_now = false;
  frame(interface());
  EXPECT_EQ(value, GetParam().expected);
  EXPECT_FALSE(find("48", WidgetType::DragValue).value_or(WidgetRecord{}).pressed);
  // Neither a Ctrl+click on a neighbour nor a Tab that moves on may change the neighbours' own
  // values.
  EXPECT_EQ(before_value, 5u);
  EXPECT_EQ(after_value, 6u);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EditEndTest,
    ::testing::Values(EditEndCase{.name = "Enter", .end = EditEnd::Enter, .expected = 48},
                      EditEndCase{.name = "CtrlClickOnAFieldDrawnBefore",
                                  .end = EditEnd::CtrlClickOnAFieldDrawnBefore,
                                  .expected = 48},
                      EditEndCase{.name = "CtrlClickOnAFieldDrawnAfter",
                                  .end = EditEnd::CtrlClickOnAFieldDrawnAfter,
                                  .expected = 48},
                      EditEndCase{.name = "Tab", .end = EditEnd::Tab, .expected = 48},
                      EditEndCase{.name = "ShiftTab", .end = EditEnd::ShiftTab, .expected = 48},
                      EditEndCase{.name = "Shortcut", .end = EditEnd::Shortcut, .expected = 48},
                      EditEndCase{.name = "Escape", .end = EditEnd::Escape, .expected = 32}),
    voran::testing::CaseName{});

TEST_F(DragValueTest, DraggingAtOneMovesFourTimesAsFarAsAtAQuarter) {
  // Each run starts again from 100 and moves time on by one second, so its presses do not pair
  // with the previous run's presses into a double click.
  const auto moved = [&](double speed) {
    value = 100;
    field.speed = speed;
    field.max = 1000;
    runner.advance_time(1.0);
    show();
    runner.move_pointer(rect.center());
    show();
    runner.press();
    show();
    // In small steps, as a hand moves: 10 moves of 4 points.
    for (int step = 1; step <= 10; ++step) {
      runner.move_pointer(rect.center() + Vec2{4.0f * static_cast<float>(step), 0.0f});
      show();
    }
    runner.release();
    show();
    return value - 100;
  };
  const std::uint64_t quarter = moved(0.25);
  const std::uint64_t whole = moved(1.0);
  EXPECT_GT(quarter, 0u);
  // Ten 4-point steps make 40 points: 10 at speed 0.25 and 40 at speed 1.0, hence the factor of 4.
  EXPECT_EQ(whole, 4 * quarter);
}

}  // namespace
}  // namespace voran::toolkit::testing
