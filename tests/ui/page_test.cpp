// The page in whole frames: its order, the column and the scroll area's height, the kind buttons,
// the result heading with its toggle, the information row, the strength meter, the note about
// hidden characters and the two action buttons, in both languages.
#include "ui/page/page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "generator/token.h"
#include "toolkit/widgets.h"
#include "ui/actions.h"
#include "ui/app_frame_test.h"
#include "ui/page/meters.h"
#include "ui/page/result_controls.h"
#include "ui/style/font_roles.h"
#include "ui/style/palette.h"
#include "ui/texts.h"

namespace voran::ui {
namespace {

using generator::SecretKind;
using toolkit::Rect;
using toolkit::ShapeRecord;
using toolkit::ShapeType;
using toolkit::WidgetRecord;

class PageTest : public AppFrameTest {
 public:
  const WidgetRecord* label(std::string_view text) const { return find(text); }

  // The record of the main scroll area: the page's place.
  const WidgetRecord& main_area() const {
    for (const WidgetRecord& record : runner.record().widgets) {
      if (record.type == toolkit::WidgetType::ScrollArea && record.id_path == PAGE_SCROLL_ID) {
        return record;
      }
    }
    ADD_FAILURE() << "no main scroll area";
    static const WidgetRecord none{};
    return none;
  }

  // The two filled rectangles of the strength meter: the track (full width, 2 high), then the
  // fill on it.
  std::pair<ShapeRecord, ShapeRecord> meter() {
    const std::vector<ShapeRecord>& shapes = runner.record().shapes;
    for (std::size_t i = 0; i + 1 < shapes.size(); ++i) {
      const ShapeRecord& track = shapes[i];
      if (track.type == ShapeType::FilledRect &&
          std::abs(track.rect.height() - STRENGTH_METER_HEIGHT) < 0.01f &&
          track.color == palette(app().dark_theme).border) {
        return {track, shapes[i + 1]};
      }
    }
    ADD_FAILURE() << "no strength meter";
    return {};
  }

  // Makes the current result one of these bits, as a generator would.
  void show_result_with_entropy(double bits, std::uint64_t hidden = 0) {
    generator::GeneratedSecret secret{
        .unit = generator::SecretUnit::characters(),
        .visible_length = 4,
        .hidden_inserted = hidden,
        .entropy_bits = bits,
        .kind = SecretKind::Password,
        .text = generator::SecretText::with_capacity(4 + 3 * hidden),
    };
    for (const char c : std::string_view{"abcd"}) {
      secret.text.push_back(c);
    }
    for (std::uint64_t i = 0; i < hidden; ++i) {
      for (const char c : std::string_view{"\u200B"}) {
        secret.text.push_back(c);
      }
    }
    generator::SecretRef result = generator::make_shared_secret(std::move(secret));
    app().current_result = std::move(result);
    settle();
  }
};

// Reads the top of each part of the page from the last frame's record and checks that the tops
// never decrease. The banner is the first text shape containing "__". The lambda returns -1 when
// there is none, and the ASSERT then stops the test.
TEST_F(PageTest, ThePageRunsTopToBottomInItsOrder) {
  const float banner_top = [&] {
    for (const ShapeRecord& shape : runner.record().shapes) {
      if (shape.type == ShapeType::Text && shape.text.find("__") != std::string::npos) {
        return shape.rect.min.y;
      }
    }
    return -1.0f;
  }();
  ASSERT_GE(banner_top, 0.0f);
  const float tagline = widget(localized(texts::TAGLINE)).rect.min.y;
  const float kinds = by_id("kind/password").rect.min.y;
  // The value is looked up by the current result's own text, so the test holds for whatever secret
  // the fixture created at start. The information row's text means that start result is a
  // 32-character password.
  const float heading = widget("\u203A result").rect.min.y;
  const float value = widget(app().current_result->text.view()).rect.min.y;
  const float info = widget("Password \u00B7 32 chars").rect.min.y;
  const float meter_top = meter().first.rect.min.y;
  const float actions = by_id("create").rect.min.y;
  // The rule is the first line shape whose top lies below the action buttons' top. It stays -1 if
  // there is none, which fails both the sort check and the distance check.
  float rule = -1.0f;
  for (const ShapeRecord& shape : runner.record().shapes) {
    if (shape.type == ShapeType::Line && shape.rect.min.y > actions) {
      rule = shape.rect.min.y;
      break;
    }
  }
  const float order[] = {banner_top, tagline,   kinds,   heading, value,
                         info,       meter_top, actions, rule};
  // std::is_sorted accepts equal neighbours, so two parts sharing a top pass this check; only a
  // part drawn higher than the one before it fails.
  EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
  EXPECT_GT(rule, actions + 32.0f) << "the dashed rule comes after the action buttons";
  // The expected top of the kind buttons is the tagline's top plus 10, 4 and 10, checked within
  // 0.6 points.
  EXPECT_NEAR(by_id("kind/password").rect.min.y - (tagline + 10.0f + 4.0f + 10.0f), 0.0f, 0.6f)
      << "a gap of 10 on top of the item spacing after the tagline";
}

// One window width and the column width the main scroll area must take in it.
struct ColumnCase {
  float window_width;
  float column_width;
};

TEST_F(PageTest, TheColumnIsAtMost580WideAndCentred) {
  const ColumnCase cases[] = {{.window_width = 900.0f, .column_width = 580.0f},
                              {.window_width = 480.0f, .column_width = 480.0f - 44.0f}};
  for (const ColumnCase& c : cases) {
    // Only the width varies; the window height stays 700 in both cases.
    runner.set_screen_size({c.window_width, 700.0f});
    settle();
    const Rect area = main_area().rect;
    EXPECT_NEAR(area.width(), c.column_width, 0.01f) << c.window_width;
    EXPECT_NEAR(area.center().x, c.window_width / 2.0f, 0.01f) << c.window_width;
    // The page ends 8 points short of the area's right edge, where the bar floats.
    const Rect fernet = by_id("kind/fernet").rect;
    // "kind/fernet" is the last kind button, so its right edge marks where the page's content
    // ends.
    EXPECT_NEAR(fernet.max.x, area.max.x - 8.0f, 0.01f) << c.window_width;
  }
}

// page_view_height floors height × pixels per point to a whole number of pixels and divides back.
// For example, 700.5 × 1.0 floors to 700. Also 700 × 1.25 = 875 exactly, which gives 700.
TEST_F(PageTest, TheScrollAreaIsAWholeNumberOfDevicePixelsHigh) {
  // 1050.75 pixels, floored to 1050.
  EXPECT_FLOAT_EQ(page_view_height(700.5f, 1.5f), 700.0f);
  EXPECT_FLOAT_EQ(page_view_height(700.5f, 1.0f), 700.0f);
  EXPECT_FLOAT_EQ(page_view_height(700.0f, 1.25f), 700.0f);
  // In a frame: a page taller than the room left scrolls in an area of that height.
  runner.set_pixels_per_point(1.5f);
  float area_height = 0.0f;
  const auto column = [&](toolkit::Ui& root) {
    root.allocate_ui_with_layout({400.0f, 200.5f}, toolkit::Layout::top_down(toolkit::Align::Min),
                                 [&](toolkit::Ui& region) {
                                   main_scroll_ui(app(), region);
                                   area_height = region.min_rect().height();
                                 });
  };
  // area_height is overwritten in each frame, so the check reads the value from the second frame.
  runner.frame_with(column);
  runner.frame_with(column);
  EXPECT_FLOAT_EQ(area_height, 200.0f);
}

// The entropy to show, the expected fill width as a fraction of the track, and whether the fill
// uses the warning colour.
struct MeterCase {
  double bits;
  float fraction;
  bool warning;
};

TEST_F(PageTest, TheStrengthMeterFillsByEntropyAndWarnsBelow60Bits) {
  // The fraction is bits / 256, capped at 1, so 300 bits fills the track just as 256 does. 59.9
  // warns and 60.0 does not, so the warning applies only strictly below 60.
  const MeterCase cases[] = {{.bits = 59.9, .fraction = 59.9f / 256.0f, .warning = true},
                             {.bits = 60.0, .fraction = 60.0f / 256.0f, .warning = false},
                             {.bits = 256.0, .fraction = 1.0f, .warning = false},
                             {.bits = 300.0, .fraction = 1.0f, .warning = false}};
  for (const MeterCase& c : cases) {
    show_result_with_entropy(c.bits);
    const auto [track, fill] = meter();
    // The track spans the page width, the main area less its 8-point right margin. The fill starts
    // at the track's top-left corner.
    EXPECT_NEAR(track.rect.width(), main_area().rect.width() - 8.0f, 0.01f) << c.bits;
    EXPECT_EQ(fill.rect.min, track.rect.min) << c.bits;
    EXPECT_NEAR(fill.rect.width() / track.rect.width(), c.fraction, 1e-5f) << c.bits;
    // The colours are taken from the dark palette, so these checks rely on the page being in the
    // dark theme, as it is at the fixture's start.
    EXPECT_EQ(fill.color, c.warning ? palette(true).warning_text : palette(true).accent) << c.bits;
  }
}

TEST_F(PageTest, TheHiddenCharactersNoteShowsOnlyWithHiddenCharacters) {
  // With 0 hidden characters no note may be drawn. With 1 or 6 the note carries the count and is
  // drawn at 11 points in the warning colour.
  for (const std::uint64_t hidden : {0u, 1u, 6u}) {
    show_result_with_entropy(100.0, hidden);
    const std::string note =
        "+ " + std::to_string(hidden) + " hidden \u00B7 sites may strip them on paste";
    const WidgetRecord* shown = find(note);
    EXPECT_EQ(shown != nullptr, hidden > 0) << hidden;
    if (shown != nullptr) {
      EXPECT_EQ(shown->text_color, palette(true).warning_text);
      EXPECT_EQ(shown->font.size, 11.0f);
    }
  }
  // The Russian check runs with the last case's 6 hidden characters still in the result; frame()
  // redraws the note in the new language.
  ui_language = UiLanguage::Russian;
  frame();
  EXPECT_NE(find("+ 6 скрытых \u00B7 сайты могут удалить их при вставке"), nullptr);
}

TEST_F(PageTest, WithoutAResultTheInformationAndTheMeterAreLeftOut) {
  // After the release there is no current result. Masking the value as well shows the "not
  // created" text is drawn in place of a masked value too.
  generator::release_generated_secret(app().current_result);
  app().value_hidden = true;
  settle();
  EXPECT_NE(find(localized(texts::SECRET_NOT_CREATED)), nullptr) << "even while masked";
  EXPECT_EQ(find("Password \u00B7 32 chars"), nullptr);
  for (const ShapeRecord& shape : runner.record().shapes) {
    // Any filled rectangle of the meter's height counts here, whatever its colour, so no track and
    // no fill may be drawn.
    EXPECT_FALSE(shape.type == ShapeType::FilledRect &&
                 std::abs(shape.rect.height() - STRENGTH_METER_HEIGHT) < 0.01f)
        << "no meter";
  }
  EXPECT_FALSE(by_id("copy").enabled);
  ui_language = UiLanguage::Russian;
  frame();
  EXPECT_NE(find(localized(texts::SECRET_NOT_CREATED)), nullptr);
}

TEST_F(PageTest, ClickingAnotherKindCreatesItInTheSameFrame) {
  // The flag is set first so the test can see the kind click clear it.
  app().params_changed = true;
  const std::uint64_t before = app().created_count;
  // Clicking a kind other than the selected one selects it and creates exactly once, within the
  // click's own frame.
  click_id("kind/hex");
  EXPECT_EQ(app().selected_kind, SecretKind::Hex);
  EXPECT_EQ(app().created_count, before + 1);
  EXPECT_FALSE(app().params_changed);
  // The rest of the frame of the click already shows the new token.
  EXPECT_EQ(app().current_result->kind, SecretKind::Hex);
  EXPECT_NE(find("HEX \u00B7 64 chars"), nullptr);
  // The buttons were drawn before the click was handled: they show it from the next frame.
  frame();
  EXPECT_EQ(by_id("kind/hex").frame_stroke.color, palette(true).accent);
  EXPECT_EQ(by_id("kind/password").frame_stroke.color, palette(true).border);

  // A marker status shows that a second click on the already selected kind neither creates nor
  // rewrites the status.
  set_status(app(), "unchanged", false);
  click_id("kind/hex");
  EXPECT_EQ(app().created_count, before + 1) << "the selected kind creates nothing";
  EXPECT_EQ(app().status, "unchanged");
}

TEST_F(PageTest, KindButtonsHaveTheirSizeCaptionColoursAndDescriptions) {
  const float page_width = main_area().rect.width() - 8.0f;
  // The five buttons share the page width with four 6-point gaps between them. With a 580 column,
  // for example, the page is 572 wide, so bw = (572 - 24) / 5 = 109.6.
  const float bw = (page_width - 4.0f * 6.0f) / 5.0f;
  const struct {
    std::string_view id;
    std::string_view caption;
    const Text* description;
  } kinds[] = {{"kind/password", "Password", &texts::DESCRIPTION_PASSWORD},
               {"kind/pin", "PIN", &texts::DESCRIPTION_PIN},
               {"kind/hex", "HEX", &texts::DESCRIPTION_HEX},
               {"kind/urlsafe", "URL-safe", &texts::DESCRIPTION_URL_SAFE},
               {"kind/fernet", "Fernet", &texts::DESCRIPTION_FERNET}};
  for (const UiLanguage language : {UiLanguage::English, UiLanguage::Russian}) {
    ui_language = language;
    frame();
    for (const auto& kind : kinds) {
      const WidgetRecord& button = by_id(kind.id);
      EXPECT_NEAR(button.rect.width(), bw, 0.01f) << kind.id;
      EXPECT_EQ(button.rect.height(), 28.0f) << kind.id;
      EXPECT_EQ(button.font.size, 11.0f) << kind.id;
      EXPECT_EQ(button.hover_text, localized(*kind.description)) << kind.id;
      // Password is the selected kind at start, so only its caption uses the accent colour; the
      // others use the toolkit's weak text colour.
      const bool selected = kind.id == "kind/password";
      EXPECT_EQ(button.text_color,
                selected ? palette(true).accent
                         : toolkit::weak_text_color(runner.context().style()->visuals))
          << kind.id;
      // Only the Password caption is translated; PIN, HEX, URL-safe and Fernet read the same in
      // both languages.
      if (language == UiLanguage::English || kind.id != "kind/password") {
        EXPECT_EQ(button.text, kind.caption) << kind.id;
      } else {
        EXPECT_EQ(button.text, "Пароль");
      }
    }
  }
}

TEST_F(PageTest, TheHeadingAndCopyFollowParamsChangedAndCreateEnablesCopyAtOnce) {
  EXPECT_NE(find("\u203A result"), nullptr);
  EXPECT_TRUE(by_id("copy").enabled);
  // Once parameters have changed, the heading gains the "previous settings" suffix and Copy is
  // disabled from the next frame on.
  app().params_changed = true;
  frame();
  EXPECT_NE(find("\u203A result / previous settings"), nullptr);
  EXPECT_FALSE(by_id("copy").enabled);
  ui_language = UiLanguage::Russian;
  frame();
  EXPECT_NE(find("\u203A результат / прежние параметры"), nullptr);
  // The language is set back to English so the Copy status below can be compared with the English
  // text.
  ui_language = UiLanguage::English;

  // The frame of the Create already offers Copy.
  click_id("create");
  // Create clears the flag and enables Copy within the click's frame. Copying then sets the COPIED
  // status.
  EXPECT_FALSE(app().params_changed);
  EXPECT_TRUE(by_id("copy").enabled);
  click_id("copy");
  EXPECT_EQ(app().status, localized(texts::COPIED));
}

TEST_F(PageTest, ShowHideTogglesTheMaskAndNamesWhatItWillDo) {
  struct Caption {
    UiLanguage language;
    bool hidden;
    std::string_view caption;
  };
  // The caption names the action a click will take: "hide" while the value is shown, "show" while
  // it is masked.
  const Caption cases[] = {
      {.language = UiLanguage::English, .hidden = false, .caption = "hide"},
      {.language = UiLanguage::English, .hidden = true, .caption = "show"},
      {.language = UiLanguage::Russian, .hidden = false, .caption = "скрыть"},
      {.language = UiLanguage::Russian, .hidden = true, .caption = "показать"}};
  for (const Caption& c : cases) {
    ui_language = c.language;
    app().value_hidden = c.hidden;
    frame();
    EXPECT_EQ(by_id("show_hide").text, c.caption);
    // A frame stroke width of 0 means the button is drawn without a frame.
    EXPECT_EQ(by_id("show_hide").frame_stroke.width, 0.0f) << "frameless";
  }
  app().value_hidden = false;
  frame();
  click_id("show_hide");
  EXPECT_TRUE(app().value_hidden);
  // While masked, no widget carries the secret's text at all.
  EXPECT_EQ(find(app().current_result->text.view()), nullptr) << "the value is masked";
  click_id("show_hide");
  EXPECT_FALSE(app().value_hidden);
  EXPECT_NE(find(app().current_result->text.view()), nullptr);
}

// strength_level's levels start at 40, 60, 80, 100 and 120 bits, each boundary belonging to the
// higher level: 39.99 is VeryWeak, 40.0 is Weak. Each label must also be drawn in both languages.
TEST_F(PageTest, StrengthLevelsAreStrictAndFirstMatchWins) {
  const struct {
    double bits;
    StrengthLevel level;
    std::string_view english;
    std::string_view russian;
  } cases[] = {
      {.bits = 39.99,
       .level = StrengthLevel::VeryWeak,
       .english = "Very weak",
       .russian = "Очень слабый"},
      {.bits = 40.0, .level = StrengthLevel::Weak, .english = "Weak", .russian = "Слабый"},
      {.bits = 60.0, .level = StrengthLevel::Medium, .english = "Medium", .russian = "Средний"},
      {.bits = 80.0, .level = StrengthLevel::Good, .english = "Good", .russian = "Хороший"},
      {.bits = 100.0, .level = StrengthLevel::Strong, .english = "Strong", .russian = "Сильный"},
      {.bits = 120.0,
       .level = StrengthLevel::VeryStrong,
       .english = "Very strong",
       .russian = "Очень сильный"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(strength_level(c.bits), c.level) << c.bits;
    show_result_with_entropy(c.bits);
    EXPECT_NE(find(c.english), nullptr) << c.bits;
    ui_language = UiLanguage::Russian;
    frame();
    EXPECT_NE(find(c.russian), nullptr) << c.bits;
    // English is restored at the end of each case, so the next case's English lookup sees English
    // text.
    ui_language = UiLanguage::English;
  }
}

TEST_F(PageTest, TheInformationRowNamesKindLengthAndWholeBits) {
  const struct {
    SecretKind kind;
    std::string_view english;
    std::string_view russian;
    std::string_view bits_en;
    std::string_view bits_ru;
  } cases[] = {
      {SecretKind::Pin, "PIN \u00B7 4 chars", "PIN \u00B7 4 символа", "\u2265 13 bits",
       "\u2265 13 бит"},
      {SecretKind::Hex, "HEX \u00B7 64 chars", "HEX \u00B7 64 символа", "= 256 bits", "= 256 бит"},
      {SecretKind::Fernet, "Fernet \u00B7 44 chars", "Fernet \u00B7 44 символа", "= 256 bits",
       "= 256 бит"},
  };
  // Each case selects a kind, creates with the app's actions and draws one frame before the row is
  // checked.
  for (const auto& c : cases) {
    ui_language = UiLanguage::English;
    app().selected_kind = c.kind;
    create_secret(app());
    frame();
    EXPECT_NE(find(c.english), nullptr) << c.english;
    const WidgetRecord& bits = widget(c.bits_en);
    EXPECT_EQ(bits.text_color, palette(true).accent);
    EXPECT_EQ(bits.hover_text, localized(texts::ENTROPY_HOVER));
    // The bits figure is always a whole number in the label.
    EXPECT_EQ(bits.text.find('.'), std::string::npos) << "never a decimal point";
    ui_language = UiLanguage::Russian;
    frame();
    EXPECT_NE(find(c.russian), nullptr) << c.russian;
    // The Russian hover text is compared with the Text's Russian member directly, not through
    // localized.
    EXPECT_EQ(widget(c.bits_ru).hover_text, texts::ENTROPY_HOVER.russian);
  }
}

TEST_F(PageTest, EntropyIsRoundedHalfAwayFromZero) {
  // printf would round 12.5 to the even 12.
  show_result_with_entropy(12.5);
  EXPECT_NE(find("\u2265 13 bits"), nullptr);
  show_result_with_entropy(13.49);
  EXPECT_NE(find("\u2265 13 bits"), nullptr);
}

TEST_F(PageTest, ActionButtonsShareTheRowAndLookAsTheyShould) {
  const float page_width = main_area().rect.width() - 8.0f;
  // The two buttons share the page width with a 6-point gap: w = (page_width - 6) / 2. Copy may be
  // wider or taller than that, but never smaller.
  const float w = (page_width - 6.0f) / 2.0f;
  const WidgetRecord& create = by_id("create");
  const WidgetRecord& copy = by_id("copy");
  EXPECT_NEAR(create.rect.width(), w, 0.01f);
  EXPECT_EQ(create.rect.height(), 32.0f);
  EXPECT_GE(copy.rect.width(), w - 0.01f);
  EXPECT_GE(copy.rect.height(), 32.0f);
  EXPECT_EQ(create.text, "\u21BB Create");
  EXPECT_EQ(create.text_color, palette(true).accent);
  // Create is outlined with a 1-point accent stroke and has a clear fill.
  EXPECT_EQ(create.frame_stroke, (toolkit::Stroke{1.0f, palette(true).accent}));
  EXPECT_EQ(create.fill, toolkit::CLEAR);
  EXPECT_EQ(create.hover_text, localized(texts::CREATE_HOVER));
  EXPECT_EQ(copy.text, "Copy");
  EXPECT_EQ(copy.font.size, 11.5f);
  EXPECT_EQ(copy.hover_text, localized(texts::COPY_HOVER));
  ui_language = UiLanguage::Russian;
  frame();
  EXPECT_EQ(by_id("create").text, "\u21BB Создать");
  EXPECT_EQ(by_id("copy").text, "Копировать");
  // The hover text is compared after the language switch, so localized picks the Russian text
  // here.
  EXPECT_EQ(by_id("create").hover_text, localized(texts::CREATE_HOVER));
}

TEST_F(PageTest, TheTaglineIsInTheAccentOfTheTheme) {
  // The theme button is clicked only when the theme differs from the one wanted, so the dark case
  // runs first in whichever theme the app starts in.
  for (const bool dark : {true, false}) {
    if (app().dark_theme != dark) {
      click_id("title/theme");
    }
    settle();
    const WidgetRecord& tagline = widget("passwords / tokens / keys");
    EXPECT_EQ(tagline.text_color, palette(dark).accent);
    EXPECT_EQ(tagline.font.size, 10.0f);
    // The page ends 8 points short of the area's right edge, so the page's centre, and the
    // tagline's, lies 4 points left of the area's centre.
    EXPECT_NEAR(tagline.rect.center().x, main_area().rect.center().x - 4.0f, 0.5f) << "centred";
  }
}

TEST_F(PageTest, EveryFontThePageDrawsIsBakedFromTheStart) {
  // The secret's 13 points of `field` among them: a font baked late rebuilds the atlas.
  // The body text style is the toolkit's proportional family.
  const toolkit::FontId fonts[] = {{9.5f, family(FAMILY_FIELD)},
                                   {10.0f, family(FAMILY_FIELD)},
                                   {12.0f, family(FAMILY_FIELD)},
                                   {13.0f, family(FAMILY_FIELD)},
                                   {10.5f, family(FAMILY_BUTTON)},
                                   {11.0f, family(FAMILY_BUTTON)},
                                   {11.5f, family(FAMILY_BUTTON)},
                                   {10.0f, toolkit::FontFamily::proportional()},
                                   {10.5f, toolkit::FontFamily::proportional()},
                                   {11.0f, toolkit::FontFamily::proportional()},
                                   {11.5f, toolkit::FontFamily::proportional()}};
  // Each listed font draws a one-character label in a bare frame. A font that was not baked from
  // the start would show up as a repaint request or as a changed font texture in the following
  // empty frame.
  for (const toolkit::FontId& font : fonts) {
    const toolkit::FrameOutput& drawn = runner.frame_with([&](toolkit::Ui& ui) {
      toolkit::label(ui, toolkit::RichText{"x"}.with_size(font.size).with_family(font.family));
    });
    EXPECT_FALSE(drawn.repaint_after.has_value()) << font.family.name << " " << font.size;
    EXPECT_FALSE(runner.frame_with([](toolkit::Ui&) {}).font_texture_changed)
        << font.family.name << " " << font.size;
  }
}

TEST_F(PageTest, AnIdlePageAsksForNoFrame) {
  // Once settled, a further frame must not schedule another one.
  settle();
  EXPECT_FALSE(frame().repaint_after.has_value());
}

}  // namespace
}  // namespace voran::ui
