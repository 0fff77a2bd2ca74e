// The whole interface from the keyboard: Tab and Shift+Tab along the controls in the order the
// window reads, the focus mark on each, Space and Enter as the click of the focused control, a
// control out of view brought into view, a number field that the focus opens and Tab closes, a
// focus whose control goes, and the shortcuts whatever has the focus.
#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "toolkit/collapsing.h"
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

  // The control that shows the keyboard focus; null for none.
  const toolkit::WidgetRecord* focused_record() const {
    for (const toolkit::WidgetRecord& widget : runner.record().widgets) {
      if (widget.focused) {
        return &widget;
      }
    }
    return nullptr;
  }

  // The history rows' Copy buttons of the last frame, as the list draws them: newest first.
  std::vector<toolkit::WidgetId> history_rows() const {
    std::vector<toolkit::WidgetId> rows;
    for (const toolkit::WidgetRecord& widget : runner.record().widgets) {
      if (widget.id_path == "history/copy") {
        rows.push_back(widget.id);
      }
    }
    return rows;
  }

  // Tab until the control named `id` has the focus.
  void tab_to(std::string_view id) {
    for (int step = 0; step < 60 && focused() != id; ++step) {
      press(Key::Tab);
    }
    ASSERT_EQ(focused(), id);
  }

  void click_at_nothing() { ASSERT_EQ(program.click_where_no_control(), testing::Target::Found); }

  // The results made so far and `count` more, with the sections of `open` opened, the pointer
  // away and no control focused.
  void with_history(std::size_t count, std::initializer_list<std::string_view> open) {
    for (std::size_t made = 0; made < count; ++made) {
      runner.key(Key::Enter, CTRL);
      frame();
    }
    // From the keyboard: a header below the view is scrolled to.
    for (const std::string_view section : open) {
      tab_to(std::string{toolkit::SECTION_ID_PREFIX} += section);
      press(Key::Enter);
    }
    // A press on nothing that takes the focus, then the pointer gone.
    click_at_nothing();
    ASSERT_EQ(runner.context().focused(), 0u);
  }

  // One round of `move` from no focus: the controls reached until the first comes again.
  std::vector<toolkit::WidgetRecord> round(Modifiers modifiers) {
    std::vector<toolkit::WidgetRecord> reached;
    for (int step = 0; step < 120; ++step) {
      press(Key::Tab, modifiers);
      const toolkit::WidgetRecord* now = focused_record();
      EXPECT_NE(now, nullptr) << "after step " << step;
      if (now == nullptr || (!reached.empty() && now->id == reached.front().id)) {
        break;
      }
      reached.push_back(*now);
    }
    return reached;
  }
};

std::vector<std::string> ids_of(const std::vector<toolkit::WidgetRecord>& records) {
  std::vector<std::string> ids;
  for (const toolkit::WidgetRecord& record : records) {
    ids.push_back(record.id_path);
  }
  return ids;
}

// The window as it reads, whatever order it is drawn in (the footer before the page, the presets
// from the right): the title bar, the kinds, show/hide, Create and Copy, each settings row with
// its presets, the check boxes, each section header with what it opens, Clear and the rows from
// the newest to the oldest, and the footer's link last.
TEST_F(KeyboardTest, TabFollowsTheReadingOrderAndShiftTabTheReverse) {
  with_history(3, {"advanced", "activity"});
  const std::vector<toolkit::WidgetRecord> forward = round({});
  EXPECT_EQ(ids_of(forward), (std::vector<std::string>{"title/language",
                                                       "title/theme",
                                                       "title/minimise",
                                                       "title/maximise",
                                                       "title/close",
                                                       "kind/password",
                                                       "kind/pin",
                                                       "kind/hex",
                                                       "kind/urlsafe",
                                                       "kind/fernet",
                                                       "show_hide",
                                                       "create",
                                                       "copy",
                                                       "length",
                                                       "length_preset/16",
                                                       "length_preset/32",
                                                       "length_preset/64",
                                                       "min_digits",
                                                       "specials",
                                                       "exclude_lookalikes",
                                                       "section/advanced",
                                                       "shell_filter",
                                                       "hidden_enabled",
                                                       "section/activity",
                                                       "history/clear",
                                                       "history/copy",
                                                       "history/copy",
                                                       "history/copy",
                                                       "history/copy",
                                                       "channel"}));
  // The rows from the newest down, as the list draws them.
  std::vector<toolkit::WidgetId> visited;
  for (const toolkit::WidgetRecord& record : forward) {
    if (record.id_path == "history/copy") {
      visited.push_back(record.id);
    }
  }
  EXPECT_EQ(visited, history_rows());
  // Round again.
  EXPECT_EQ(focused(), "title/language");

  click_at_nothing();
  const std::vector<toolkit::WidgetRecord> backward = round(SHIFT);
  std::vector<std::string> reversed = ids_of(forward);
  std::ranges::reverse(reversed);
  EXPECT_EQ(ids_of(backward), reversed);
  EXPECT_EQ(focused(), "channel");
}

TEST_F(KeyboardTest, CtrlTabMovesNothing) {
  press(Key::Tab, CTRL);
  EXPECT_EQ(focused(), "");
  press(Key::Tab);
  press(Key::Tab, CTRL);
  EXPECT_EQ(focused(), "title/language");
}

TEST_F(KeyboardTest, APointerClickEndsTheMarkAndTabGoesOnFromTheClickedControl) {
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

struct MarkCase {
  std::string name;
  toolkit::Vec2 size;

  friend void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }
};

class FocusMarkTest : public KeyboardTest, public ::testing::WithParamInterface<MarkCase> {
 protected:
  static bool surrounds(toolkit::Rect outer, toolkit::Rect inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
  }

  // The strokes in the focus mark's colour around `control`, placed as if the control stood at
  // the origin: a control scrolled elsewhere compares with itself.
  std::vector<toolkit::Rect> strokes_around(toolkit::Rect control) const {
    const toolkit::Color32 colour = runner.context().style()->visuals.selection.stroke.color;
    std::vector<toolkit::Rect> found;
    for (const toolkit::ShapeRecord& shape : runner.record().shapes) {
      if (shape.type == toolkit::ShapeType::RectStroke && shape.color == colour &&
          surrounds(shape.rect, control)) {
        found.push_back({shape.rect.min - control.min, shape.rect.max - control.min});
      }
    }
    return found;
  }

  const toolkit::ShapeRecord* mark_around(toolkit::Rect control,
                                          const std::vector<toolkit::Rect>& before) const {
    const toolkit::Color32 colour = runner.context().style()->visuals.selection.stroke.color;
    for (const toolkit::ShapeRecord& shape : runner.record().shapes) {
      const toolkit::Rect relative{shape.rect.min - control.min, shape.rect.max - control.min};
      if (shape.type == toolkit::ShapeType::RectStroke && shape.color == colour &&
          surrounds(shape.rect, control) && std::ranges::find(before, relative) == before.end()) {
        return &shape;
      }
    }
    return nullptr;
  }
};

// Every control that takes the focus, the selected kind and Create (which wear the accent of
// their own) among them: the focused one draws a mark the unfocused frame does not, not cut off by
// the scroll area or the panel that holds it, and looks as it does without the focus.
TEST_P(FocusMarkTest, EveryFocusedControlDrawsAMarkAndKeepsItsLook) {
  runner.set_screen_size(GetParam().size);
  with_history(3, {"advanced", "activity"});
  struct Unfocused {
    toolkit::WidgetRecord record;
    std::vector<toolkit::Rect> strokes;
  };
  std::vector<std::pair<std::string, Unfocused>> unfocused;
  for (const toolkit::WidgetRecord& widget : runner.record().widgets) {
    if (widget.interactive && widget.enabled && !widget.id_path.empty()) {
      unfocused.push_back({widget.id_path, {widget, strokes_around(widget.rect)}});
    }
  }
  int reached = 0;
  for (int step = 0; step < 60; ++step) {
    press(Key::Tab);
    // Scrolled into view by the frames that follow.
    settle();
    const toolkit::WidgetRecord* control = focused_record();
    ASSERT_NE(control, nullptr) << "after step " << step;
    if (step > 0 && control->id_path == "title/language") {
      break;
    }
    const std::string id = control->id_path;
    if (control->type == toolkit::WidgetType::DragValue) {
      // The focus opened the field's edit, which has a look of its own; Enter ends it.
      press(Key::Enter);
      control = focused_record();
      ASSERT_NE(control, nullptr) << id;
    }
    ++reached;
    const auto before =
        std::ranges::find_if(unfocused, [&](const auto& entry) { return entry.first == id; });
    ASSERT_NE(before, unfocused.end()) << id;
    const toolkit::ShapeRecord* mark = mark_around(control->rect, before->second.strokes);
    ASSERT_NE(mark, nullptr) << id << " draws no mark of its own";
    EXPECT_TRUE(surrounds(mark->clip, mark->rect)) << id << "'s mark is cut off";
    EXPECT_TRUE(surrounds({{}, GetParam().size}, mark->rect)) << id << "'s mark leaves the window";
    const toolkit::WidgetRecord& look = before->second.record;
    EXPECT_EQ(control->frame_stroke, look.frame_stroke) << id;
    EXPECT_EQ(control->fill, look.fill) << id;
    EXPECT_EQ(control->text_color, look.text_color) << id;
  }
  EXPECT_EQ(reached, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FocusMarkTest,
    ::testing::Values(MarkCase{.name = "DefaultSize", .size = {480.0f, 700.0f}},
                      MarkCase{.name = "MinimumSize", .size = {420.0f, 540.0f}}),
    voran::testing::CaseName{});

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
  EXPECT_EQ(focused(), "length_preset/16");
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
  EXPECT_EQ(focused(), "length_preset/64");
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

struct SizeFieldCase {
  std::string name;
  std::string_view kind;
  std::string_view field;
  // The preset that follows the field.
  std::string_view preset;
  // The length of a result's text when 20 is typed.
  std::size_t text_size;

  friend void PrintTo(const SizeFieldCase& c, std::ostream* os) { *os << c.name; }
};

class SizeFieldTest : public KeyboardTest, public ::testing::WithParamInterface<SizeFieldCase> {
 protected:
  // The kind chosen, the focus brought to its size field and 20 typed; then `move`.
  void type_twenty_and_leave(Modifiers move) {
    tab_to(GetParam().kind);
    press(Key::Space);
    tab_to(GetParam().field);
    ASSERT_TRUE(runner.context().text_edit_open());
    runner.type_text(U"20");
    frame();
    press(Key::Tab, move);
    settle();
  }
};

// Leaving the field applies the size, so the result is out of date and Copy, which stands just
// before the field, goes disabled in the frame the focus comes to it: Shift+Tab goes on to
// Create, where Space makes a result of the new size.
TEST_P(SizeFieldTest, ShiftTabOutOfAChangedSizeGoesOnToCreate) {
  type_twenty_and_leave(SHIFT);
  EXPECT_FALSE(by_id("copy").enabled);
  EXPECT_EQ(focused(), "create");
  press(Key::Space);
  EXPECT_EQ(app().current_result->text.size(), GetParam().text_size);
}

TEST_P(SizeFieldTest, TabOutOfAChangedSizeGoesToThePresetAfterIt) {
  type_twenty_and_leave({});
  EXPECT_TRUE(app().params_changed);
  EXPECT_EQ(focused(), GetParam().preset);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SizeFieldTest,
                         ::testing::Values(SizeFieldCase{.name = "PasswordLength",
                                                         .kind = "kind/password",
                                                         .field = "length",
                                                         .preset = "length_preset/16",
                                                         .text_size = 20},
                                           SizeFieldCase{.name = "HexBytes",
                                                         .kind = "kind/hex",
                                                         .field = "token_size",
                                                         .preset = "token_preset/16",
                                                         .text_size = 40}),
                         voran::testing::CaseName{});

// Clear goes disabled with the history it empties: no other control takes the focus, so a second
// Space does nothing (it would close the section). Shift+Tab goes to the header before Clear;
// the rows after it went with it, so Tab goes on from where Clear stood.
TEST_F(KeyboardTest, AFocusWhoseControlGoesIsNowhere) {
  tab_to("section/activity");
  press(Key::Enter);
  press(Key::Tab);
  ASSERT_EQ(focused(), "history/clear");
  press(Key::Space);
  EXPECT_TRUE(app().session_history.empty());
  EXPECT_FALSE(by_id("history/clear").enabled);
  EXPECT_EQ(focused(), "");
  EXPECT_EQ(runner.context().focused(), 0u);
  const std::string status = app().status;
  const std::uint64_t created = app().created_count;
  press(Key::Space);
  EXPECT_TRUE(program.section_open("activity"));
  EXPECT_EQ(app().status, status);
  EXPECT_EQ(app().created_count, created);
  EXPECT_FALSE(app().value_hidden);
  EXPECT_EQ(focused(), "");
  press(Key::Tab);
  EXPECT_EQ(focused(), "channel");
  press(Key::Tab, SHIFT);
  EXPECT_EQ(focused(), "section/activity");
}

// With a full history the oldest row is far below the list's view: Shift+Tab from the footer's
// link reaches it, the list scrolls to it, and Space copies that entry.
TEST_F(KeyboardTest, TheOldestRowIsReachedScrolledIntoViewAndCopied) {
  with_history(HISTORY_LIMIT, {"activity"});
  ASSERT_EQ(app().session_history.size(), HISTORY_LIMIT);
  press(Key::Tab, SHIFT);
  ASSERT_EQ(focused(), "channel");
  press(Key::Tab, SHIFT);
  settle();
  const toolkit::WidgetRecord* row = focused_record();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->id_path, "history/copy");
  const std::vector<toolkit::WidgetId> rows = history_rows();
  ASSERT_EQ(rows.size(), HISTORY_LIMIT);
  EXPECT_EQ(row->id, rows.back()) << "not the oldest row";
  const toolkit::WidgetRecord& list =
      *std::ranges::find_if(runner.record().widgets, [](const toolkit::WidgetRecord& widget) {
        return widget.type == toolkit::WidgetType::ScrollArea &&
               widget.id_path == "history/history";
      });
  EXPECT_GE(row->rect.min.y, list.rect.min.y);
  EXPECT_LE(row->rect.max.y, list.rect.max.y + 0.01f) << "the list was not scrolled to the row";

  press(Key::Space);
  const std::string_view oldest = app().session_history.back()->text.view();
  EXPECT_EQ(app().status, localized(texts::COPIED));
  EXPECT_EQ(clipboard.unicode_text(), std::u16string(oldest.begin(), oldest.end()) + u'\0');
}

// The oldest row has the focus when a new result drops it, and the row above moves down into its
// place. The focus goes nowhere; Tab goes on to the footer's link, past the rows already passed.
// Again with the row above, now the oldest: Shift+Tab goes to the row above that, which Space
// copies.
TEST_F(KeyboardTest, ADroppedRowsFocusGoesOnFromTheRowsAroundIt) {
  with_history(HISTORY_LIMIT, {"activity"});
  const auto focus_the_oldest = [&] {
    click_at_nothing();
    press(Key::Tab, SHIFT);
    press(Key::Tab, SHIFT);
    settle();
    ASSERT_NE(focused_record(), nullptr);
    EXPECT_EQ(focused_record()->id, history_rows().back());
  };
  focus_the_oldest();
  press(Key::Enter, CTRL);
  settle();
  EXPECT_EQ(focused(), "");
  press(Key::Tab);
  EXPECT_EQ(focused(), "channel");

  focus_the_oldest();
  const generator::SharedGeneratedSecret* above =
      app().session_history[HISTORY_LIMIT - 2].identity();
  press(Key::Enter, CTRL);
  settle();
  EXPECT_EQ(focused(), "");
  ASSERT_EQ(app().session_history.back().identity(), above);
  press(Key::Tab, SHIFT);
  settle();
  ASSERT_NE(focused_record(), nullptr);
  EXPECT_EQ(focused_record()->id, history_rows().back()) << "not the oldest row";
  press(Key::Space);
  const std::string_view oldest = app().session_history.back()->text.view();
  EXPECT_EQ(clipboard.unicode_text(), std::u16string(oldest.begin(), oldest.end()) + u'\0');
}

}  // namespace
}  // namespace voran::ui
