// The footer: the status line's colour, cut and hover text, the version line and the channel
// link with its shell call.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/app_frame_test.h"
#include "ui/frame/channel.h"
#include "ui/style/palette.h"
#include "ui/texts.h"

namespace voran::ui {
namespace {

// Exact text of the footer's version label. widget() finds the label by it, and
// AnEmptyStatusStillTakesItsLine uses it as the line just below the status line.
constexpr std::string_view VERSION_LINE = "voran 0.1.2 / tamsik prod.";
// English status lines that open_channel writes when the shell opens the address and when it
// fails. Each test that compares against them first sets ui_language to English.
constexpr std::string_view OPENING_EN = "Opening t.me/tamsikprod in the browser.";
constexpr std::string_view FAILED_EN = "Couldn't open the browser. Address: t.me/tamsikprod";

// Adds to AppFrameTest a lookup for the footer's status line in the last recorded frame.
class FooterTest : public AppFrameTest {
 public:
  // Returns a reference into the runner's record, which the next frame replaces. Tests that keep
  // the line across frames copy it instead.
  const toolkit::WidgetRecord& status_line() {
    // The status line is the footer's first label.
    for (const toolkit::WidgetRecord& record : runner.record().widgets) {
      // A label matches only with the 10.5 point font and text equal to app().status. A frame must
      // therefore follow every set_status before the lookup, or the old text no longer matches.
      // With an empty status, the first empty 10.5 point label matches.
      if (record.type == toolkit::WidgetType::Label && record.font.size == 10.5f &&
          record.text == app().status) {
        return record;
      }
    }
    // ADD_FAILURE fails the test but lets it go on. The static empty record gives the caller
    // something to read instead of a dangling reference.
    ADD_FAILURE() << "no status line";
    static const toolkit::WidgetRecord none{};
    return none;
  }
};

TEST_F(FooterTest, StatusColourFollowsTheErrorFlagInBothThemes) {
  // The theme toggle is clicked only when the current theme differs from the wanted one, so the
  // loop checks both themes whichever theme the fixture starts in.
  for (const bool dark : {true, false}) {
    if (app().dark_theme != dark) {
      click_id("title/theme");
    }
    set_status(app(), "plain", false);
    frame();
    EXPECT_EQ(status_line().text_color, palette(dark).muted_text);
    set_status(app(), "wrong", true);
    frame();
    EXPECT_EQ(status_line().text_color, palette(dark).error_text);
  }
}

TEST_F(FooterTest, ALongStatusIsCutToOneLineAndHoverShowsItAll) {
  // 400 characters are far wider than the footer, so the label must cut its text and end with an
  // ellipsis.
  const std::string long_line(400, 'x');
  set_status(app(), long_line, false);
  settle();
  const toolkit::WidgetRecord line = status_line();
  EXPECT_TRUE(line.shown_text.ends_with("\u2026"));
  // The cut label may be no wider than 480 less 44, that is 436 points.
  EXPECT_LE(line.rect.width(), 480.0f - 44.0f);
  // A single line of text stays under 14 points high; a wrapped line would be taller.
  EXPECT_LT(line.rect.height(), 14.0f) << "one line";
  EXPECT_EQ(line.hover_text, long_line);
  // Resting the pointer on the label for one frame brings up its tooltip. all() collects every
  // record with the whole text, and one of them must be the Tooltip.
  runner.move_pointer(line.rect.center());
  frame();
  const auto shown = all(long_line);
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const toolkit::WidgetRecord& r) {
    return r.type == toolkit::WidgetType::Tooltip;
  }));
}

TEST_F(FooterTest, AnEmptyStatusStillTakesItsLine) {
  set_status(app(), "", false);
  settle();
  const toolkit::WidgetRecord line = status_line();
  // Even with no text, the line keeps a height above zero and ends above the version line.
  EXPECT_GT(line.rect.height(), 0.0f);
  EXPECT_LT(line.rect.max.y, widget(VERSION_LINE).rect.min.y);
}

TEST_F(FooterTest, VersionLineAndItsTooltip) {
  const toolkit::WidgetRecord& version = widget(VERSION_LINE);
  EXPECT_EQ(version.font.size, 10.0f);
  // A fixed grey with an alpha of 153 out of 255.
  EXPECT_EQ(version.text_color, (toolkit::Color32{79, 79, 84, 153}));
  EXPECT_EQ(version.hover_text, localized(texts::VERSION_TOOLTIP));
  // ui_language is read while drawing, so the Russian tooltip appears only after the next frame.
  ui_language = UiLanguage::Russian;
  frame();
  EXPECT_EQ(widget(VERSION_LINE).hover_text, texts::VERSION_TOOLTIP.russian);
}

TEST_F(FooterTest, LinkCaptionColourCursorAndTooltip) {
  const toolkit::WidgetRecord& link = widget(CHANNEL_ADDRESS);
  EXPECT_EQ(link.text_color, toolkit::Color32::from_hex(0x5FB3BA));
  // A default Stroke means the link has no frame around it.
  EXPECT_EQ(link.frame_stroke, toolkit::Stroke{});
  EXPECT_EQ(link.font, (toolkit::FontId{10.0f, toolkit::FontFamily::named("button")}));
  EXPECT_EQ(link.hover_text, localized(texts::CHANNEL_TOOLTIP));
  // At the right end of the row.
  EXPECT_NEAR(link.rect.max.x, 480.0f - 22.0f, 0.01f);
  // Hovering the link makes the frame output ask for the pointing-hand cursor.
  hover(CHANNEL_ADDRESS);
  EXPECT_EQ(runner.last_output().cursor, toolkit::CursorIcon::PointingHand);
  // After the theme toggle, the link takes the light theme's colour from the next frame on.
  click_id("title/theme");
  frame();
  EXPECT_EQ(widget(CHANNEL_ADDRESS).text_color, toolkit::Color32::from_hex(0x006874));
}

TEST_F(FooterTest, ClickingTheLinkOpensTheChannelAndRepaints) {
  // click returns the output of the frame that handled the click.
  const toolkit::FrameOutput& output = click(CHANNEL_ADDRESS);
  // The fake desktop records every address it is asked to open. Exactly one address proves that
  // one click makes one call.
  EXPECT_EQ(desktop.opened, std::vector<std::string>{"https://t.me/tamsikprod"});
  EXPECT_EQ(app().status, OPENING_EN);
  EXPECT_FALSE(app().status_is_error);
  // Set after the footer's status line was drawn: the next frame shows it, at once.
  EXPECT_TRUE(repaint_at_once(output));
  frame();
  EXPECT_NE(find(OPENING_EN), nullptr);
}

// ui_language is global state, so it is saved here and restored at the end. Only EXPECTs come
// before the restore, so a failure still reaches it.
TEST(OpenChannel, TheShellsAnswerDecidesTheLine) {
  const UiLanguage saved = ui_language;
  ui_language = UiLanguage::English;
  for (const bool opened : {true, false}) {
    testing::FakeDesktop desktop;
    desktop.open_succeeds = opened;
    std::string status = "before";
    // error starts as the opposite of the expected outcome. This proves open_channel writes the
    // flag in both directions rather than leaving it alone.
    bool error = !opened;
    open_channel(status, error, desktop);
    EXPECT_EQ(desktop.opened, std::vector<std::string>{"https://t.me/tamsikprod"});
    EXPECT_EQ(status, opened ? OPENING_EN : FAILED_EN);
    EXPECT_EQ(error, !opened);
  }
  ui_language = UiLanguage::Russian;
  testing::FakeDesktop desktop;
  std::string status;
  bool error = true;
  open_channel(status, error, desktop);
  EXPECT_EQ(status,
            "\u041E\u0442\u043A\u0440\u044B\u0432\u0430\u044E t.me/tamsikprod \u0432 "
            "\u0431\u0440\u0430\u0443\u0437\u0435\u0440\u0435.");
  EXPECT_FALSE(error);
  // The same status and flag are reused, so the failure must overwrite the success line and raise
  // the flag.
  desktop.open_succeeds = false;
  open_channel(status, error, desktop);
  EXPECT_EQ(status,
            "\u041D\u0435 \u0443\u0434\u0430\u043B\u043E\u0441\u044C \u043E\u0442\u043A\u0440"
            "\u044B\u0442\u044C \u0431\u0440\u0430\u0443\u0437\u0435\u0440. \u0410\u0434"
            "\u0440\u0435\u0441: t.me/tamsikprod");
  EXPECT_TRUE(error);
  ui_language = saved;
}

TEST(OpenChannel, AnAddressWithWhiteSpaceNeverReachesTheShell) {
  const std::string_view spaces[] = {" ",      "\t",     "\n",     "\r",     "\v",     "\f",
                                     "\u0085", "\u00A0", "\u1680", "\u2000", "\u2005", "\u200A",
                                     "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
  const UiLanguage saved = ui_language;
  ui_language = UiLanguage::English;
  // Each white space is put in the middle of the address, so no check that looks only at the ends
  // can pass it.
  for (const std::string_view space : spaces) {
    testing::FakeDesktop desktop;
    std::string status;
    bool error = false;
    std::string url = "https://t.me/tamsik";
    url += space;
    url += "prod";
    open_channel_url(url, status, error, desktop);
    // The message shows the first byte of the inserted text, which for multi-byte characters is
    // the lead byte.
    EXPECT_TRUE(desktop.opened.empty()) << "U+" << std::hex << static_cast<int>(space[0]);
    EXPECT_EQ(status, FAILED_EN);
    EXPECT_TRUE(error);
  }
  // Characters next to the white space ones are not white space.
  for (const char32_t not_space : {U'\u200B', U'\u180E', U'\u2060', U'\uFEFF', U'\u0008'}) {
    EXPECT_FALSE(is_white_space(not_space)) << static_cast<unsigned>(not_space);
  }
  ui_language = saved;
}

// The address is read with the same strict decoder as every other text: a form that only a lax
// reader takes for a character is refused, not handed to the shell.
TEST(OpenChannel, AMalformedAddressNeverReachesTheShell) {
  // The comments name each malformed UTF-8 sequence; the address fails if any part of it does not
  // decode.
  const std::string_view malformed[] = {
      "\xC0\xAF",          // overlong "/"
      "\xE0\x81\x81",      // overlong "A"
      "\xED\xA0\x80",      // a surrogate
      "\xED\xB0\x80",      // a low surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\x80",              // a stray continuation byte
      "\xE2\x82",          // cut short
  };
  const UiLanguage saved = ui_language;
  ui_language = UiLanguage::English;
  for (const std::string_view bytes : malformed) {
    testing::FakeDesktop desktop;
    std::string status;
    bool error = false;
    std::string url = "https://t.me/tamsik";
    url += bytes;
    url += "prod";
    open_channel_url(url, status, error, desktop);
    EXPECT_TRUE(desktop.opened.empty())
        << "byte 0x" << std::hex << static_cast<unsigned>(static_cast<unsigned char>(bytes[0]));
    EXPECT_EQ(status, FAILED_EN);
    EXPECT_TRUE(error);
  }
  ui_language = saved;
}

}  // namespace
}  // namespace voran::ui
