// The frame as a whole: the shortcuts before everything else, the status line's repaint rule and
// the resize band along the border.
#include <ostream>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/case_name.h"
#include "toolkit/window_command.h"
#include "ui/app_frame_test.h"
#include "ui/frame/resize_band.h"
#include "ui/texts.h"

namespace voran::ui {
namespace {

using toolkit::Key;
using toolkit::Modifiers;
using toolkit::WindowCommand;
namespace command = toolkit::command;

// Designated initialisers leave every other modifier false, so CTRL is Ctrl alone and CTRL_SHIFT
// is Ctrl with Shift and nothing else.
constexpr Modifiers CTRL{.ctrl = true};
constexpr Modifiers CTRL_SHIFT{.ctrl = true, .shift = true};

// Adds nothing to AppFrameTest, so each test here runs in English with the duplicate-id check on
// every frame.
class AppUiTest : public AppFrameTest {};

// One key chord and what it must do: creates is the rise in app().created_count it causes, and
// copies is whether the status line ends up as the localized COPIED text.
struct Shortcut {
  std::string_view name;
  Key key;
  Modifiers modifiers;
  // Within one frame.
  int presses = 1;
  std::uint64_t creates;
  bool copies;
};

// Enter creates with Ctrl whatever Shift or Alt are added, and C copies only once Shift joins Ctrl
// (extra Alt still copies). Ctrl+C alone does neither, and two Ctrl+Enter presses in one frame
// still create only once.
TEST_F(AppUiTest, ShortcutsNeedOnlyTheirModifiersAndCountOncePerFrame) {
  const Shortcut cases[] = {
      {.name = "ctrl_enter", .key = Key::Enter, .modifiers = CTRL, .creates = 1, .copies = false},
      {.name = "ctrl_shift_enter",
       .key = Key::Enter,
       .modifiers = CTRL_SHIFT,
       .creates = 1,
       .copies = false},
      {.name = "ctrl_alt_enter",
       .key = Key::Enter,
       .modifiers = {.ctrl = true, .alt = true},
       .creates = 1,
       .copies = false},
      {.name = "two_presses_one_frame",
       .key = Key::Enter,
       .modifiers = CTRL,
       .presses = 2,
       .creates = 1,
       .copies = false},
      {.name = "enter_alone", .key = Key::Enter, .modifiers = {}, .creates = 0, .copies = false},
      {.name = "ctrl_c", .key = Key::C, .modifiers = CTRL, .creates = 0, .copies = false},
      {.name = "ctrl_shift_c",
       .key = Key::C,
       .modifiers = CTRL_SHIFT,
       .creates = 0,
       .copies = true},
      {.name = "ctrl_alt_shift_c",
       .key = Key::C,
       .modifiers = {.ctrl = true, .shift = true, .alt = true},
       .creates = 0,
       .copies = true},
  };
  // The count is taken before each case and the status is blanked, so each case measures only its
  // own effect and an earlier case's COPIED cannot satisfy a later one.
  for (const Shortcut& c : cases) {
    const std::uint64_t before = app().created_count;
    set_status(app(), "", false);
    for (int i = 0; i < c.presses; ++i) {
      // Every press after the first is sent with the last argument true, so the
      // two_presses_one_frame case puts a second press into the same frame.
      runner.key_down(c.key, c.modifiers, i > 0);
    }
    frame();
    // The key is released and a frame run before the next case, so no case starts with the key
    // still held.
    runner.key_up(c.key, c.modifiers);
    frame();
    EXPECT_EQ(app().created_count - before, c.creates) << c.name;
    EXPECT_EQ(app().status == localized(texts::COPIED), c.copies) << c.name;
  }
}

// consume_key inside the frame must hide the press from a later IsKeyPressed in that same frame;
// the second half repeats the press without consuming, as the control. The flag starts true so the
// first check fails if the frame body never runs.
TEST_F(AppUiTest, AConsumedPressReachesNoWidget) {
  bool seen_by_widgets = true;
  runner.key_down(Key::Enter, CTRL);
  runner.frame_with([&](toolkit::Ui& ui) {
    ui.ctx().consume_key(CTRL, Key::Enter);
    seen_by_widgets = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter));
  });
  EXPECT_FALSE(seen_by_widgets);
  // Releasing before pressing again makes the second frame see a fresh press rather than a held
  // key.
  runner.key_up(Key::Enter, CTRL);
  runner.key_down(Key::Enter, CTRL);
  runner.frame_with([&](toolkit::Ui&) {
    seen_by_widgets = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter));
  });
  EXPECT_TRUE(seen_by_widgets) << "without consuming, the press does reach them";
}

// The frame that handled the key asks for the next one anyway, as after any key; the status
// line needs no frame of its own.
TEST_F(AppUiTest, AShortcutsStatusShowsInTheSameFrame) {
  // The status is blanked and the frames settled first, so the one frame after the key-down must
  // by itself draw the CREATED text.
  set_status(app(), "", false);
  settle();
  runner.key_down(Key::Enter, CTRL);
  frame();
  EXPECT_NE(find(localized(texts::CREATED)), nullptr);
}

// With no input since start, the frame requests no later repaint at all.
TEST_F(AppUiTest, AnIdleFrameAsksForNoRepaint) {
  EXPECT_FALSE(frame().repaint_after.has_value());
}

// zone is nullopt when the pointer is outside the band.
struct BandCase {
  std::string_view name;
  toolkit::Vec2 pointer;
  std::optional<ResizeZone> zone;
};

// With a 480 by 700 window the band is under 5 points on each side: x 4.9 is inside, x 5 is not, x
// 476 is inside since 480 - 476 = 4, and x 475 is not. Both sides near at once give a corner; NW
// and SE share one diagonal cursor, NE and SW the other.
TEST(ResizeZone, EdgesAndCornersOfTheBand) {
  using toolkit::CursorIcon;
  using toolkit::ResizeEdge;
  const toolkit::Rect window{{0.0f, 0.0f}, {480.0f, 700.0f}};
  const BandCase cases[] = {
      {"north_west", {3, 2}, ResizeZone{ResizeEdge::NorthWest, CursorIcon::ResizeNwSe}},
      {"west", {3, 10}, ResizeZone{ResizeEdge::West, CursorIcon::ResizeHorizontal}},
      {"south_west", {4.9f, 696}, ResizeZone{ResizeEdge::SouthWest, CursorIcon::ResizeNeSw}},
      {"north_east", {477, 1}, ResizeZone{ResizeEdge::NorthEast, CursorIcon::ResizeNeSw}},
      {"south_east", {479, 699}, ResizeZone{ResizeEdge::SouthEast, CursorIcon::ResizeNwSe}},
      {"east", {476, 300}, ResizeZone{ResizeEdge::East, CursorIcon::ResizeHorizontal}},
      {"north", {200, 4}, ResizeZone{ResizeEdge::North, CursorIcon::ResizeVertical}},
      {"south", {200, 696}, ResizeZone{ResizeEdge::South, CursorIcon::ResizeVertical}},
      // The comparisons are strict: exactly 5 points in is outside the band.
      {"left_limit", {5, 300}, std::nullopt},
      {"right_limit", {475, 300}, std::nullopt},
      {"inside", {240, 350}, std::nullopt},
  };
  for (const BandCase& c : cases) {
    EXPECT_EQ(resize_zone(window, c.pointer), c.zone) << c.name;
  }
  // Too narrow to keep the bands apart: left and top win.
  EXPECT_EQ(resize_zone({{0, 0}, {6, 6}}, {3, 3}),
            (ResizeZone{ResizeEdge::NorthWest, CursorIcon::ResizeNwSe}));
}

// The cursor is checked on two frames with no pointer change, so it must be set on every frame and
// not only on entering the band. The press frame itself must carry BeginResize for the edge under
// the pointer.
TEST_F(AppUiTest, TheBandSetsTheCursorEveryFrameAndAPressStartsTheResize) {
  runner.move_pointer({3.0f, 2.0f});
  EXPECT_EQ(frame().cursor, toolkit::CursorIcon::ResizeNwSe);
  EXPECT_EQ(frame().cursor, toolkit::CursorIcon::ResizeNwSe);
  runner.press();
  EXPECT_EQ(frame().commands,
            (std::vector<WindowCommand>{command::BeginResize{toolkit::ResizeEdge::NorthWest}}));
  // Release and one frame before moving, so the next press starts from a released button.
  runner.release();
  frame();
  runner.move_pointer({3.0f, 10.0f});
  EXPECT_EQ(frame().cursor, toolkit::CursorIcon::ResizeHorizontal);
  runner.press();
  EXPECT_EQ(frame().commands,
            (std::vector<WindowCommand>{command::BeginResize{toolkit::ResizeEdge::West}}));
  runner.release();
  frame();
}

// Maximised, the same corner point gives the default cursor and a press there emits no window
// command.
TEST_F(AppUiTest, NoResizeWhileMaximised) {
  runner.set_maximized(true);
  runner.move_pointer({3.0f, 2.0f});
  EXPECT_EQ(frame().cursor, toolkit::CursorIcon::Default);
  runner.press();
  EXPECT_TRUE(frame().commands.empty());
  runner.release();
  frame();
}

// A title-bar button and what a click on it does.
struct TitleButtonCase {
  const char* name;
  std::string_view id;
  // Window commands a click on the button must produce; empty for language and theme, which change
  // state instead.
  std::vector<WindowCommand> commands{};
  bool switches_language = false;
  bool switches_theme = false;

  // Lets gtest print a parameter by its name in failure messages.
  friend void PrintTo(const TitleButtonCase& button, std::ostream* out) { *out << button.name; }
};

class TopBandPressTest : public AppFrameTest,
                         public ::testing::WithParamInterface<TitleButtonCase> {
 protected:
  // A press at `at` and its release a frame later; every command from the press on.
  std::vector<WindowCommand> press_and_release(toolkit::Vec2 at) {
    runner.advance_time(1.0);
    runner.move_pointer(at);
    frame();
    runner.press();
    // The press frame's commands are joined by those of the two frames after the release, so a
    // command issued on release or one frame later is still counted.
    std::vector<WindowCommand> commands = frame().commands;
    runner.release();
    for (int i = 0; i < 2; ++i) {
      const std::vector<WindowCommand>& later = frame().commands;
      commands.insert(commands.end(), later.begin(), later.end());
    }
    return commands;
  }
};

// The buttons reach into the top band: a press there is the window's, never the button's.
TEST_P(TopBandPressTest, APressInTheBandOnlyResizesAndJustBelowItClicks) {
  const TitleButtonCase& button = GetParam();
  const toolkit::Rect rect = by_id(button.id).rect;
  // The button's top must be above y = 2, so that a press at y = 2 lies over both the button and
  // the band.
  ASSERT_LT(rect.min.y, 2.0f) << "the button lies under the band";
  // In the band the press only starts a North resize: the checks after it confirm that language,
  // theme and the registry are untouched.
  EXPECT_EQ(press_and_release({rect.center().x, 2.0f}),
            (std::vector<WindowCommand>{command::BeginResize{toolkit::ResizeEdge::North}}));
  EXPECT_EQ(ui_language, UiLanguage::English);
  EXPECT_TRUE(app().dark_theme);
  EXPECT_TRUE(registry.created_with_access.empty()) << "the language was stored";

  // At y = RESIZE_BORDER the strict band test puts the pointer just outside the band, so the press
  // becomes the button's click.
  EXPECT_EQ(press_and_release({rect.center().x, RESIZE_BORDER}), button.commands);
  EXPECT_EQ(ui_language == UiLanguage::Russian, button.switches_language);
  EXPECT_EQ(!app().dark_theme, button.switches_theme);
}

INSTANTIATE_TEST_SUITE_P(
    TitleButtons, TopBandPressTest,
    ::testing::Values(
        TitleButtonCase{.name = "language", .id = "title/language", .switches_language = true},
        TitleButtonCase{.name = "theme", .id = "title/theme", .switches_theme = true},
        TitleButtonCase{
            .name = "minimise", .id = "title/minimise", .commands = {command::Minimize{}}},
        TitleButtonCase{
            .name = "maximise", .id = "title/maximise", .commands = {command::SetMaximized{true}}},
        TitleButtonCase{.name = "close", .id = "title/close", .commands = {command::Close{}}}),
    voran::testing::CaseName{});

// On the 700-point-high window the version row's bottom must fall between 668 and 692, within 24
// points above the 8-point bottom margin, and it starts at the 22-point left margin.
TEST_F(AppUiTest, PanelsTakeTheirPlaces) {
  // The title bar's buttons sit in the 34-point bar, the version row at the bottom.
  EXPECT_LE(by_id("title/language").rect.max.y, 34.0f);
  EXPECT_GE(widget("voran 0.1.2 / tamsik prod.").rect.max.y, 700.0f - 8.0f - 24.0f);
  EXPECT_LE(widget("voran 0.1.2 / tamsik prod.").rect.max.y, 700.0f - 8.0f);
  EXPECT_FLOAT_EQ(widget("voran 0.1.2 / tamsik prod.").rect.min.x, 22.0f);
}

}  // namespace
}  // namespace voran::ui
