// The title bar in real frames: its captions and tooltips in both languages, the language and
// theme buttons, the window buttons and the drag area.
#include "ui/frame/title_bar.h"

#include <gtest/gtest.h>

#include "toolkit/window_command.h"
#include "ui/app_frame_test.h"
#include "ui/style/palette.h"
#include "ui/texts.h"

namespace voran::ui {
namespace {

using toolkit::WindowCommand;
namespace command = toolkit::command;

// The title bar's widgets by their ids.
constexpr std::string_view LANGUAGE = "title/language";
// These ids are what by_id and click_id use to find the title bar's widgets in a frame's records.
constexpr std::string_view THEME = "title/theme";
constexpr std::string_view MINIMISE = "title/minimise";
constexpr std::string_view MAXIMISE = "title/maximise";
constexpr std::string_view CLOSE = "title/close";
constexpr std::string_view DRAG_AREA = "title/drag";

class TitleBarTest : public AppFrameTest {};

// The click happens inside a drawn frame. Widgets drawn before the language changes keep the old
// language, so that frame asks for an immediate repaint, and the next frame shows "EN".
TEST_F(TitleBarTest, LanguageButtonSwitchesTheRestOfTheFrameAndReadsEnNextFrame) {
  EXPECT_EQ(by_id(LANGUAGE).text, "RU");
  const toolkit::FrameOutput& output = click_id(LANGUAGE);
  EXPECT_EQ(ui_language, UiLanguage::Russian);
  // The button itself was drawn before the switch; all after it is Russian already.
  EXPECT_EQ(by_id(LANGUAGE).text, "RU");
  EXPECT_EQ(by_id(THEME).text, "\u0434\u0435\u043D\u044C") << "the theme button reads \"день\"";
  EXPECT_NE(find(localized(texts::LANGUAGE_STORED)), nullptr)
      << "the footer shows the switch's status line";
  // Without this immediate repaint, the language button would keep its stale caption until some
  // later input.
  EXPECT_TRUE(repaint_at_once(output));
  frame();
  EXPECT_EQ(by_id(LANGUAGE).text, "EN");
  // No widget may still read "RU" once the second frame is drawn.
  EXPECT_EQ(find("RU"), nullptr);
}

struct ThemeCaption {
  UiLanguage language;
  bool dark;
  std::string_view caption;
};

// The button's caption names the theme a click would switch to, not the current one. The cases
// cover every language and theme pair.
TEST_F(TitleBarTest, ThemeButtonNamesTheOtherThemeAndSwitchesIt) {
  const ThemeCaption cases[] = {
      {.language = UiLanguage::English, .dark = true, .caption = "light"},
      {.language = UiLanguage::English, .dark = false, .caption = "dark"},
      {.language = UiLanguage::Russian, .dark = true, .caption = "\u0434\u0435\u043D\u044C"},
      {.language = UiLanguage::Russian, .dark = false, .caption = "\u043D\u043E\u0447\u044C"}};
  for (const ThemeCaption& c : cases) {
    ui_language = c.language;
    // toggle_theme flips the theme, so it is called only when the current theme differs from the
    // case.
    if (app().dark_theme != c.dark) {
      toggle_theme(app(), runner.context());
    }
    frame();
    EXPECT_EQ(by_id(THEME).text, c.caption);
  }
  ui_language = UiLanguage::English;
  // The last case left dark at false, so this single toggle makes the theme dark again, as the
  // ASSERT confirms.
  toggle_theme(app(), runner.context());
  ASSERT_TRUE(app().dark_theme);
  frame();
  click_id(THEME);
  EXPECT_FALSE(app().dark_theme);
  // The click changes more than the app flag: the context's style takes the light palette, and its
  // preference becomes Light.
  EXPECT_EQ(runner.context().style()->visuals.window_fill, LIGHT_PALETTE.window_fill);
  EXPECT_EQ(runner.context().options().theme_preference, toolkit::ThemePreference::Light);
  frame();
  EXPECT_EQ(by_id(THEME).text, "dark");
}

struct Tooltip {
  std::string_view id;
  Text tooltip;
};

// The tooltips are compared through localized(), so a frame must be drawn after each language
// change before they are read.
TEST_F(TitleBarTest, EveryButtonHasItsTooltipInTheLanguageInForce) {
  const Tooltip tooltips[] = {
      {.id = LANGUAGE, .tooltip = texts::LANGUAGE_TOOLTIP},
      {.id = THEME, .tooltip = texts::THEME_TOOLTIP},
      {.id = MINIMISE, .tooltip = texts::MINIMIZE_TOOLTIP},
      {.id = MAXIMISE, .tooltip = texts::MAXIMIZE_TOOLTIP},
      {.id = CLOSE, .tooltip = texts::CLOSE_TOOLTIP},
  };
  for (const UiLanguage language : {UiLanguage::English, UiLanguage::Russian}) {
    ui_language = language;
    frame();
    for (const Tooltip& t : tooltips) {
      EXPECT_EQ(by_id(t.id).hover_text, localized(t.tooltip)) << t.id;
    }
  }
}

TEST_F(TitleBarTest, ButtonSizesAndTheDragAreaWidth) {
  EXPECT_EQ(by_id(LANGUAGE).rect.size(), (toolkit::Vec2{34.0f, 32.0f}));
  EXPECT_EQ(by_id(THEME).rect.size(), (toolkit::Vec2{54.0f, 32.0f}));
  struct WindowButton {
    std::string_view id;
    std::string_view symbol;
  };
  for (const WindowButton& button : {WindowButton{.id = MINIMISE, .symbol = "\u2500"},
                                     WindowButton{.id = MAXIMISE, .symbol = "\u25A1"},
                                     WindowButton{.id = CLOSE, .symbol = "\u00D7"}}) {
    EXPECT_EQ(by_id(button.id).text, button.symbol);
    EXPECT_EQ(by_id(button.id).rect.size(), (toolkit::Vec2{34.0f, 32.0f})) << button.id;
  }
  // The drag area runs from the panel's margin to the language button.
  struct Width {
    float window;
    float drag_area;
  };
  // The drag area is the language button's left edge minus the 14-point margin. 480 gives 262 and
  // 420 gives 202, one point lost per point of width. 200 would give -18, but it is held at the
  // 20-point floor.
  const Width widths[] = {{.window = 480.0f, .drag_area = 262.0f},
                          {.window = 420.0f, .drag_area = 202.0f},
                          {.window = 200.0f, .drag_area = 20.0f}};
  for (const Width& width : widths) {
    runner.set_screen_size({width.window, 700.0f});
    settle();
    EXPECT_FLOAT_EQ(by_id(LANGUAGE).rect.min.x - 14.0f, width.drag_area) << width.window;
  }
  // drag_area_width(0.0f) returns the same 20-point floor directly.
  EXPECT_EQ(drag_area_width(0.0f), 20.0f);
}

// The output of each click's frame carries exactly one command and nothing else.
TEST_F(TitleBarTest, WindowButtonsSendTheirCommands) {
  EXPECT_EQ(click_id(MINIMISE).commands, (std::vector<WindowCommand>{command::Minimize{}}));
  EXPECT_EQ(click_id(CLOSE).commands, (std::vector<WindowCommand>{command::Close{}}));
}

TEST_F(TitleBarTest, ToggleMaximizedUsesTheReportedStateFirst) {
  // Not reported: the remembered state flips.
  EXPECT_EQ(click_id(MAXIMISE).commands, (std::vector<WindowCommand>{command::SetMaximized{true}}));
  // app().maximized remembers each command it sends, and this remembered value is used while the
  // runner reports no state.
  EXPECT_TRUE(app().maximized);
  EXPECT_EQ(click_id(MAXIMISE).commands,
            (std::vector<WindowCommand>{command::SetMaximized{false}}));
  EXPECT_FALSE(app().maximized);
  // Reported maximised: restore, whatever was remembered.
  runner.set_maximized(true);
  EXPECT_EQ(click_id(MAXIMISE).commands,
            (std::vector<WindowCommand>{command::SetMaximized{false}}));
  EXPECT_FALSE(app().maximized);
  runner.set_maximized(false);
  // A reported non-maximised window gives SetMaximized{true}.
  EXPECT_EQ(click_id(MAXIMISE).commands, (std::vector<WindowCommand>{command::SetMaximized{true}}));
}

// Press, then move: the move after the press starts one BeginMove. Two quick presses in place
// instead send SetMaximized{true}.
TEST_F(TitleBarTest, DragAreaMovesOnADragAndMaximisesOnADoubleClick) {
  const toolkit::Vec2 inside = by_id(DRAG_AREA).rect.center();
  runner.move_pointer(inside);
  frame();
  runner.press();
  frame();
  runner.move_pointer(inside + toolkit::Vec2{30.0f, 4.0f});
  EXPECT_EQ(frame().commands, (std::vector<WindowCommand>{command::BeginMove{}}));
  // Only once per drag.
  runner.move_pointer(inside + toolkit::Vec2{40.0f, 4.0f});
  EXPECT_TRUE(frame().commands.empty());
  runner.release();
  frame();

  // A full second separates the drag from the two presses that follow, 0.05 s apart, so that only
  // those two are timed as a double-click.
  runner.advance_time(1.0);
  runner.move_pointer(inside);
  frame();
  for (int press = 0; press < 2; ++press) {
    runner.advance_time(0.05);
    runner.press();
    const std::vector<WindowCommand> commands = frame().commands;
    // Only the second press completes the double-click; the commands from the first press are not
    // checked.
    if (press == 1) {
      EXPECT_EQ(commands, (std::vector<WindowCommand>{command::SetMaximized{true}}));
    }
    runner.advance_time(0.05);
    runner.release();
    frame();
  }
}

TEST_F(TitleBarTest, TitleIsPaintedWeakInTheTitleFamily) {
  const toolkit::WidgetRecord& title = widget("VORAN / tamsik prod.");
  EXPECT_EQ(title.type, toolkit::WidgetType::PaintedText);
  // This RGBA matches the dark theme's computed weak text colour that theme_test expects.
  EXPECT_EQ(title.text_color, (toolkit::Color32{79, 79, 84, 153}));
  EXPECT_EQ(title.font.size, 10.5f);
  EXPECT_EQ(title.font.family, toolkit::FontFamily::named("title"));
  // Vertically centred in the 34-point bar.
  EXPECT_NEAR(title.rect.center().y, 17.0f, 0.01f);
}

}  // namespace
}  // namespace voran::ui
