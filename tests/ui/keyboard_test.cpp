// The whole interface from the keyboard: Tab and Shift+Tab along the controls in the order they
// are drawn, Space and Enter as the click of the focused control, a number field that the focus
// opens and Tab closes, and the shortcuts whatever has the focus.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "ui/app_frame_test.h"
#include "ui/texts.h"

namespace voran::ui {
namespace {

using toolkit::Key;
using toolkit::Modifiers;

constexpr Modifiers SHIFT{.shift = true};
constexpr Modifiers CTRL{.ctrl = true};
constexpr Modifiers CTRL_SHIFT{.ctrl = true, .shift = true};

class KeyboardTest : public AppFrameTest {
 public:
  // A press and its release, and the frame after the one that saw them: the focus moves when a
  // frame ends and shows in the next.
  void press(Key key, Modifiers modifiers = {}) { program.key(key, modifiers); }

  // The control that shows the keyboard focus, or "" for none.
  std::string focused() const {
    for (const toolkit::WidgetRecord& widget : runner.record().widgets) {
      if (widget.focused) {
        return widget.id_path;
      }
    }
    return {};
  }

  // Tab until the control named `id` has the focus.
  void tab_to(std::string_view id) {
    for (int step = 0; step < 60 && focused() != id; ++step) {
      press(Key::Tab);
    }
    ASSERT_EQ(focused(), id);
  }
};

enum class Press : std::uint8_t { Tab, ShiftTab, CtrlTab };

struct Step {
  Press press;
  std::string_view focused;
};

struct TabCase {
  std::string name;
  std::vector<Step> steps;

  friend void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }
};

class TabOrderTest : public KeyboardTest, public ::testing::WithParamInterface<TabCase> {};

// The title bar, the footer and then the page: the order the window draws them in.
TEST_P(TabOrderTest, TheFocusFollowsTheDrawingOrder) {
  int step = 0;
  for (const Step& each : GetParam().steps) {
    switch (each.press) {
      case Press::Tab:
        press(Key::Tab);
        break;
      case Press::ShiftTab:
        press(Key::Tab, SHIFT);
        break;
      case Press::CtrlTab:
        press(Key::Tab, CTRL);
        break;
    }
    EXPECT_EQ(focused(), each.focused) << "after step " << step;
    ++step;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TabOrderTest,
    ::testing::Values(TabCase{.name = "FromNothingAlongTheTitleBarTheFooterAndThePage",
                              .steps = {{Press::Tab, "title/language"},
                                        {Press::Tab, "title/theme"},
                                        {Press::Tab, "title/minimise"},
                                        {Press::Tab, "title/maximise"},
                                        {Press::Tab, "title/close"},
                                        {Press::Tab, "channel"},
                                        {Press::Tab, "kind/password"},
                                        {Press::Tab, "kind/pin"},
                                        {Press::Tab, "kind/hex"},
                                        {Press::Tab, "kind/urlsafe"},
                                        {Press::Tab, "kind/fernet"},
                                        {Press::Tab, "show_hide"},
                                        {Press::Tab, "create"},
                                        {Press::Tab, "copy"},
                                        {Press::Tab, "length"}}},
                      TabCase{.name = "BackFromNothingThroughTheSettings",
                              .steps = {{Press::ShiftTab, "section/activity"},
                                        {Press::ShiftTab, "section/advanced"},
                                        {Press::ShiftTab, "exclude_lookalikes"},
                                        {Press::ShiftTab, "specials"},
                                        {Press::ShiftTab, "min_digits"},
                                        // The presets are drawn right to left.
                                        {Press::ShiftTab, "length_preset/16"},
                                        {Press::ShiftTab, "length_preset/32"},
                                        {Press::ShiftTab, "length_preset/64"},
                                        {Press::ShiftTab, "length"},
                                        {Press::ShiftTab, "copy"}}},
                      TabCase{.name = "RoundBetweenTheLastAndTheFirst",
                              .steps = {{Press::ShiftTab, "section/activity"},
                                        {Press::Tab, "title/language"},
                                        {Press::ShiftTab, "section/activity"},
                                        {Press::ShiftTab, "section/advanced"},
                                        {Press::Tab, "section/activity"},
                                        {Press::Tab, "title/language"}}},
                      TabCase{.name = "CtrlTabMovesNothing",
                              .steps = {{Press::CtrlTab, ""},
                                        {Press::Tab, "title/language"},
                                        {Press::CtrlTab, "title/language"}}}),
    voran::testing::CaseName{});

TEST_F(KeyboardTest, APointerClickEndsTheLookAndTabGoesOnFromTheClickedControl) {
  tab_to("kind/hex");
  click_id("specials");
  EXPECT_EQ(focused(), "");
  press(Key::Tab);
  EXPECT_EQ(focused(), "exclude_lookalikes");
  // A click on nothing that takes the focus leaves none.
  click("› settings");
  press(Key::Tab);
  EXPECT_EQ(focused(), "title/language");
}

TEST_F(KeyboardTest, TheFocusedControlWearsTheAccentBorder) {
  const toolkit::Stroke accent = runner.context().style()->visuals.widgets.active.bg_stroke;
  tab_to("specials");
  EXPECT_EQ(by_id("specials").frame_stroke, accent);
  tab_to("section/advanced");
  EXPECT_NE(by_id("specials").frame_stroke, accent);
  // Frameless controls get the border drawn around them.
  tab_to("title/close");
  EXPECT_EQ(by_id("title/close").frame_stroke, accent);
  EXPECT_FALSE(shapes_in(by_id("title/close").rect, toolkit::ShapeType::RectStroke).empty());
}

TEST_F(KeyboardTest, SpaceOnCreateMakesANewResult) {
  tab_to("create");
  const std::uint64_t created = app().created_count;
  const generator::SharedGeneratedSecret* shown = app().current_result.identity();
  set_status(app(), "", false);
  runner.key(Key::Space);
  frame();
  EXPECT_EQ(app().created_count, created + 1);
  EXPECT_NE(app().current_result.identity(), shown);
  EXPECT_EQ(app().status, localized(texts::CREATED));
  frame();
  EXPECT_EQ(focused(), "create");
  EXPECT_EQ(app().created_count, created + 1) << "the release clicked again";
}

struct ActivationCase {
  std::string name;
  std::string_view control;
  Key key;
  bool (*done)(KeyboardTest&);

  friend void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.name; }
};

class ActivationTest : public KeyboardTest, public ::testing::WithParamInterface<ActivationCase> {};

// Space and Enter go the way of a click, so each control does what its click does.
TEST_P(ActivationTest, AKeyOnTheFocusedControlIsItsClick) {
  const ActivationCase& param = GetParam();
  tab_to(param.control);
  EXPECT_FALSE(param.done(*this));
  press(param.key);
  EXPECT_TRUE(param.done(*this));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ActivationTest,
    ::testing::Values(
        ActivationCase{.name = "ThemeButton",
                       .control = "title/theme",
                       .key = Key::Space,
                       .done = [](KeyboardTest& test) { return !test.app().dark_theme; }},
        ActivationCase{.name = "ChannelLink",
                       .control = "channel",
                       .key = Key::Enter,
                       .done = [](KeyboardTest& test) { return !test.desktop.opened.empty(); }},
        ActivationCase{.name = "KindButton",
                       .control = "kind/pin",
                       .key = Key::Enter,
                       .done =
                           [](KeyboardTest& test) {
                             return test.app().selected_kind == generator::SecretKind::Pin &&
                                    test.app().current_result->text.size() == 4;
                           }},
        ActivationCase{.name = "ShowHide",
                       .control = "show_hide",
                       .key = Key::Space,
                       .done = [](KeyboardTest& test) { return test.app().value_hidden; }},
        ActivationCase{
            .name = "CheckBox",
            .control = "exclude_lookalikes",
            .key = Key::Space,
            .done =
                [](KeyboardTest& test) { return test.app().password_options.exclude_lookalikes; }},
        ActivationCase{.name = "Section",
                       .control = "section/advanced",
                       .key = Key::Enter,
                       .done =
                           [](KeyboardTest& test) {
                             return test.by_id("section/advanced").shown_text == "open";
                           }}),
    voran::testing::CaseName{});

// A shortcut takes its key press before anything is drawn: the focused control never sees it.
TEST_F(KeyboardTest, TheShortcutsWorkWhateverHasTheFocusAndActivateNothing) {
  tab_to("kind/pin");
  const std::uint64_t created = app().created_count;
  press(Key::Enter, CTRL);
  EXPECT_EQ(app().created_count, created + 1);
  EXPECT_EQ(app().selected_kind, generator::SecretKind::Password);
  EXPECT_EQ(focused(), "kind/pin");
  // In a number field the focus opened: the copy goes out, and the edit stays open.
  tab_to("length");
  press(Key::C, CTRL_SHIFT);
  EXPECT_EQ(app().status, localized(texts::COPIED));
  EXPECT_TRUE(runner.context().text_edit_open());
}

enum class Delivery : std::uint8_t { FrameByFrame, OneBatch };

struct TabOutCase {
  std::string name;
  Delivery delivery;

  friend void PrintTo(const TabOutCase& c, std::ostream* os) { *os << c.name; }
};

class TabOutTest : public KeyboardTest, public ::testing::WithParamInterface<TabOutCase> {};

// Typed with the edit opened by a double click: Tab ends the edit as Enter does, so the 3 typed
// after it belongs to the next control (a button, which takes no text).
TEST_P(TabOutTest, TabAppliesTheTypedNumberAndMovesOn) {
  open_text_input("length");
  ASSERT_TRUE(runner.context().text_edit_open());
  runner.type_text(U"20");
  if (GetParam().delivery == Delivery::FrameByFrame) {
    frame();
  }
  runner.key(Key::Tab);
  if (GetParam().delivery == Delivery::FrameByFrame) {
    frame();
  }
  runner.type_text(U"3");
  frame();
  frame();
  frame();
  EXPECT_EQ(app().password_options.length, 20u);
  EXPECT_EQ(by_id("length").shown_text, "20");
  EXPECT_EQ(focused(), "length_preset/64");
  EXPECT_FALSE(runner.context().text_edit_open());
  EXPECT_TRUE(app().params_changed);
}

INSTANTIATE_TEST_SUITE_P(
    Deliveries, TabOutTest,
    ::testing::Values(TabOutCase{.name = "FrameByFrame", .delivery = Delivery::FrameByFrame},
                      TabOutCase{.name = "OneBatch", .delivery = Delivery::OneBatch}),
    voran::testing::CaseName{});

TEST_F(KeyboardTest, TheFocusOpensTheNumberFieldWithItsTextSelected) {
  tab_to("min_digits");
  EXPECT_TRUE(runner.context().text_edit_open());
  runner.type_text(U"9");
  frame();
  press(Key::Tab, SHIFT);
  EXPECT_EQ(app().password_options.min_digits, 9u);
  EXPECT_EQ(focused(), "length_preset/16");
  // Enter ends the edit and keeps the focus; Enter again opens it once more.
  press(Key::Tab);
  ASSERT_EQ(focused(), "min_digits");
  runner.type_text(U"4");
  frame();
  press(Key::Enter);
  EXPECT_EQ(app().password_options.min_digits, 4u);
  EXPECT_FALSE(runner.context().text_edit_open());
  EXPECT_EQ(focused(), "min_digits");
  press(Key::Enter);
  EXPECT_TRUE(runner.context().text_edit_open());
  runner.type_text(U"6");
  frame();
  press(Key::Escape);
  EXPECT_EQ(app().password_options.min_digits, 4u);
}

// Clear goes disabled with the history it empties: nothing after it is left, so the focus goes
// to the control before it.
TEST_F(KeyboardTest, AFocusedControlThatGoesAwayHandsTheFocusOn) {
  tab_to("section/activity");
  press(Key::Enter);
  press(Key::Tab);
  ASSERT_EQ(focused(), "history/clear");
  press(Key::Space);
  EXPECT_TRUE(app().session_history.empty());
  EXPECT_FALSE(by_id("history/clear").enabled);
  // The frame that no longer drew it passed the focus on, and asked for the frame that shows it.
  EXPECT_TRUE(repaint_at_once(runner.last_output()));
  frame();
  EXPECT_EQ(focused(), "section/activity");
}

}  // namespace
}  // namespace voran::ui
