// The settings of each kind in whole frames of the application: typing and dragging the numeric
// fields, the presets, the shell filter and the hidden characters, the escaped view, and the
// page noticing every change of a parameter (and no Create as one).
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "generator/character_sets.h"
#include "support/case_name.h"
#include "ui/app_frame_test.h"
#include "ui/page/parameters.h"
#include "ui/texts.h"

namespace voran::ui {
namespace {

using toolkit::WidgetType;

constexpr std::string_view ZERO_WIDTH_SPACE = "\u200B";
constexpr std::string_view ZERO_WIDTH_SPACE_ESCAPE = "\\u200B";

// A section's heading as drawn: the mark, then its title in the language in force.
std::string heading(const Text& title) {
  return "\u203A " + std::string{localized(title)};
}

// True when the text contains any one of the zero-width characters U+200B, U+200C or U+200D.
bool holds_zero_width(std::string_view text) {
  return text.find("\u200B") != std::string_view::npos ||
         text.find("\u200C") != std::string_view::npos ||
         text.find("\u200D") != std::string_view::npos;
}

class SettingsTest : public AppFrameTest {
 public:
  // Presses on the field, moves the pointer `distance` points to the right and releases.
  void drag(std::string_view id, float distance) {
    // Time moves on by a second before the gesture. Then each step gets a frame of its own: hover,
    // press, move, release.
    runner.advance_time(1.0);
    const toolkit::Vec2 start = by_id(id).rect.center();
    runner.move_pointer(start);
    frame();
    runner.press();
    frame();
    runner.move_pointer(start + toolkit::Vec2{distance, 0.0f});
    frame();
    runner.release();
    frame();
  }

  void open_section(std::string_view id) {
    const std::string header = "section/" + std::string{id};
    // A section is clicked only when its header reports "closed", so calling this on an open
    // section leaves it open.
    if (by_id(header).shown_text == "closed") {
      click_id(header);
    }
  }

  void ctrl_enter() {
    // The key is followed by two frames before the caller reads the app's state.
    runner.key(toolkit::Key::Enter, {.ctrl = true});
    frame();
    frame();
  }

  // True when any widget in the last record carries exactly this text.
  bool drawn(std::string_view text) const { return find(text) != nullptr; }
};

struct TypedCase {
  std::string name;
  std::string_view kind;
  std::string_view field;
  std::u32string typed;
  // Reads the value the case's field stores in App, so one test body can serve every field.
  std::uint64_t (*bound)(const App&);
  std::uint64_t expected;

  friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

class TypedValueTest : public SettingsTest, public ::testing::WithParamInterface<TypedCase> {};

// Types a value into a field and checks three things: the stored value and the field's text are
// clamped into range, params_changed is set only when the value differs from the one before, and a
// non-password field leaves the password length alone.
TEST_P(TypedValueTest, ATypedValueIsClampedToTheFieldsRange) {
  const TypedCase& param = GetParam();
  // Password is the kind selected at start, so only the other kinds need a click.
  if (param.kind != "password") {
    click_id("kind/" + std::string{param.kind});
  }
  const std::uint64_t before = param.bound(app());
  const std::uint64_t password_length = app().password_options.length;
  type_into(param.field, param.typed);
  frame();
  EXPECT_EQ(param.bound(app()), param.expected);
  EXPECT_EQ(by_id(param.field).shown_text, std::to_string(param.expected));
  // "abc" leaves the length at its starting 32, which equals `before`, so that case must not mark
  // a change; "48" must.
  EXPECT_EQ(app().params_changed, param.expected != before);
  if (param.kind != "password") {
    EXPECT_EQ(app().password_options.length, password_length);
  }
}

std::uint64_t password_length(const App& app) {
  return app.password_options.length;
}
std::uint64_t pin_length(const App& app) {
  return app.pin_length;
}
std::uint64_t hex_bytes(const App& app) {
  return app.hex_bytes;
}
std::uint64_t urlsafe_bytes(const App& app) {
  return app.urlsafe_bytes;
}

// The cases show the ranges: password and PIN lengths 1..256, HEX 1..1024 bytes, URL-safe at least
// 1. Out-of-range, negative and oversized input clamps to the nearer end, and text that is no
// number leaves the value as it was.
INSTANTIATE_TEST_SUITE_P(Fields, TypedValueTest,
                         ::testing::Values(TypedCase{.name = "LengthZero",
                                                     .kind = "password",
                                                     .field = "length",
                                                     .typed = U"0",
                                                     .bound = password_length,
                                                     .expected = 1},
                                           TypedCase{.name = "LengthAboveTheRange",
                                                     .kind = "password",
                                                     .field = "length",
                                                     .typed = U"300",
                                                     .bound = password_length,
                                                     .expected = 256},
                                           TypedCase{.name = "LengthNegative",
                                                     .kind = "password",
                                                     .field = "length",
                                                     .typed = U"-5",
                                                     .bound = password_length,
                                                     .expected = 1},
                                           TypedCase{.name = "LengthHuge",
                                                     .kind = "password",
                                                     .field = "length",
                                                     .typed = U"99999999999999999999999",
                                                     .bound = password_length,
                                                     .expected = 256},
                                           TypedCase{.name = "LengthNotANumber",
                                                     .kind = "password",
                                                     .field = "length",
                                                     .typed = U"abc",
                                                     .bound = password_length,
                                                     .expected = 32},
                                           TypedCase{.name = "LengthTaken",
                                                     .kind = "password",
                                                     .field = "length",
                                                     .typed = U"48",
                                                     .bound = password_length,
                                                     .expected = 48},
                                           TypedCase{.name = "PinLengthAboveTheRange",
                                                     .kind = "pin",
                                                     .field = "length",
                                                     .typed = U"300",
                                                     .bound = pin_length,
                                                     .expected = 256},
                                           TypedCase{.name = "HexAboveTheRange",
                                                     .kind = "hex",
                                                     .field = "token_size",
                                                     .typed = U"5000",
                                                     .bound = hex_bytes,
                                                     .expected = 1024},
                                           TypedCase{.name = "UrlSafeZero",
                                                     .kind = "urlsafe",
                                                     .field = "token_size",
                                                     .typed = U"0",
                                                     .bound = urlsafe_bytes,
                                                     .expected = 1}),
                         voran::testing::CaseName{});

// Typed digit by digit, "16" must not pass through 1, which would pull the minimum digits down.
TEST_F(SettingsTest, ALengthTypedDigitByDigitTakesEffectOnlyOnEnter) {
  open_text_input("length");
  runner.type_text(U"1");
  frame();
  runner.type_text(U"6");
  frame();
  // While the edit is open the digits reach no setting, and nothing is marked changed.
  EXPECT_EQ(app().password_options.length, 32u);
  EXPECT_FALSE(app().params_changed);
  runner.key(toolkit::Key::Enter);
  frame();
  EXPECT_EQ(app().password_options.length, 16u);
  // min_digits staying at 5 after Enter shows that the 1 typed on the way to 16 was never applied.
  EXPECT_EQ(app().password_options.min_digits, 5u);
  EXPECT_TRUE(app().params_changed);
}

enum class ShortcutTiming : std::uint8_t {
  // The digits in one frame, Ctrl+Enter in a later one.
  AfterTheDigits,
  // The digits and Ctrl+Enter delivered together, in one frame.
  WithTheDigits,
};

struct ShortcutCase {
  std::string name;
  std::u32string typed;
  ShortcutTiming timing;
  std::size_t length;
  std::uint64_t min_digits;

  friend void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }
};

class CreateWhileTypingTest : public SettingsTest,
                              public ::testing::WithParamInterface<ShortcutCase> {};

// Ctrl+Enter ends the edit as Enter would, then creates with the typed length: the result is
// not one of previous settings, and it can be copied.
TEST_P(CreateWhileTypingTest, CtrlEnterCreatesWithTheTypedNumber) {
  const ShortcutCase& param = GetParam();
  open_text_input("length");
  runner.type_text(param.typed);
  // In the same-frame case the digits and the shortcut reach the page in one frame, so the edit
  // must take the digits before the Create reads the length.
  if (param.timing == ShortcutTiming::AfterTheDigits) {
    frame();
  }
  // ctrl_enter draws two frames, and the one after it lets the page settle before the checks.
  ctrl_enter();
  frame();
  EXPECT_EQ(app().password_options.length, param.length);
  EXPECT_EQ(app().password_options.min_digits, param.min_digits);
  ASSERT_TRUE(app().current_result);
  EXPECT_EQ(app().current_result->visible_length, param.length);
  EXPECT_FALSE(app().params_changed);
  EXPECT_EQ(app().status, localized(texts::CREATED));
  EXPECT_FALSE(runner.context().text_edit_open());
  EXPECT_EQ(by_id("length").shown_text, std::to_string(param.length));
  EXPECT_TRUE(drawn(heading(texts::RESULT_HEADING)));
  EXPECT_TRUE(by_id("copy").enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, CreateWhileTypingTest,
    ::testing::Values(ShortcutCase{.name = "Hundred",
                                   .typed = U"100",
                                   .timing = ShortcutTiming::AfterTheDigits,
                                   .length = 100,
                                   .min_digits = 5},
                      ShortcutCase{.name = "HundredInTheSameFrame",
                                   .typed = U"100",
                                   .timing = ShortcutTiming::WithTheDigits,
                                   .length = 100,
                                   .min_digits = 5},
                      // The page lowers the minimum digits before the Create runs.
                      ShortcutCase{.name = "ShorterThanTheMinimumDigits",
                                   .typed = U"3",
                                   .timing = ShortcutTiming::AfterTheDigits,
                                   .length = 3,
                                   .min_digits = 3}),
    voran::testing::CaseName{});

TEST_F(SettingsTest, ACopyInTheSameFrameCopiesTheResultOfTheTypedNumber) {
  open_text_input("length");
  runner.type_text(U"100");
  frame();
  // Both shortcuts are queued for one frame. The copy must take the 100-character result made by
  // the Create, not the earlier 32-character one.
  runner.key(toolkit::Key::Enter, {.ctrl = true});
  runner.key(toolkit::Key::C, {.ctrl = true, .shift = true});
  frame();
  frame();
  EXPECT_EQ(app().current_result->visible_length, 100u);
  // 100 characters and the terminator, none of them hidden.
  EXPECT_EQ(clipboard.unicode_text().size(), 101u);
}

// Min digits is drawn after Length: a Ctrl+click on Length opens its edit before Min digits is
// drawn, and Min digits still takes what was typed into it.
TEST_F(SettingsTest, ACtrlClickOnAFieldDrawnEarlierEndsTheEditWithItsValue) {
  // Types 7 into Min digits but leaves its edit open.
  open_text_input("min_digits");
  runner.type_text(U"7");
  frame();
  runner.move_pointer(by_id("length").rect.center());
  frame();
  // With Ctrl held, the press on Length opens Length's text edit. Because Length is drawn first,
  // that happens before Min digits' open edit is drawn.
  runner.set_modifiers({.ctrl = true});
  runner.press();
  frame();
  runner.release();
  runner.set_modifiers({});
  frame();
  EXPECT_EQ(app().password_options.min_digits, 7u);
  EXPECT_EQ(by_id("min_digits").shown_text, "7");
  // Min digits kept its typed 7, and the open edit now belongs to Length.
  EXPECT_TRUE(runner.context().text_edit_open());
  // The new edit is Length's own.
  runner.type_text(U"40");
  frame();
  runner.key(toolkit::Key::Enter);
  frame();
  // 40 goes to Length, and min_digits stays 7 because 7 is within 0..40.
  EXPECT_EQ(app().password_options.length, 40u);
  EXPECT_EQ(app().password_options.min_digits, 7u);
}

TEST_F(SettingsTest, DraggingMovesTheLengthFourTimesAsFarAsTheOtherFields) {
  // A 12-point drag adds 12 to the length (32 to 44) but only 3 to min digits (5 to 8) and to the
  // hex size (32 to 35): one step per point against one per four points.
  drag("length", 12.0f);
  EXPECT_EQ(app().password_options.length, 44u);
  drag("min_digits", 12.0f);
  EXPECT_EQ(app().password_options.min_digits, 8u);
  click_id("kind/hex");
  drag("token_size", 12.0f);
  EXPECT_EQ(app().hex_bytes, 35u);
  // The status line is rewritten only in frames in which a value moves.
  app().status = "unrelated";
  // Two idle frames after the drags leave the marker status in place.
  frame();
  frame();
  EXPECT_EQ(app().status, "unrelated");
}

TEST_F(SettingsTest, AShorterLengthClampsMinDigitsInTheSameFrame) {
  ASSERT_EQ(app().password_options.min_digits, 5u);
  // Typing 3 into Length clamps min_digits from 5 to 3.
  type_into("length", U"3");
  // The frame of the Enter: the row below already shows the clamped value.
  EXPECT_EQ(app().password_options.length, 3u);
  // The clamp shows in the same frame as the Enter.
  EXPECT_EQ(app().password_options.min_digits, 3u);
  EXPECT_EQ(by_id("min_digits").shown_text, "3");
  EXPECT_TRUE(app().params_changed);
  EXPECT_EQ(app().status, localized(texts::PARAMS_CHANGED));
  frame();
  // After one more frame the changed-parameters text is drawn exactly once.
  EXPECT_EQ(all(localized(texts::PARAMS_CHANGED)).size(), 1u);
  // The field's range is 0..3 now.
  type_into("min_digits", U"9");
  EXPECT_EQ(app().password_options.min_digits, 3u);
  type_into("min_digits", U"0");
  EXPECT_EQ(app().password_options.min_digits, 0u);
}

TEST_F(SettingsTest, APresetSetsOnlyItsFieldAndCreatesNothing) {
  // The whole parameter snapshot is taken first. After the click the length is put back, and the
  // rest of the snapshot must be unchanged.
  const ParameterSnapshot before = parameter_snapshot(app());
  const generator::SharedGeneratedSecret* shown = app().current_result.identity();
  const std::uint64_t created = app().created_count;
  EXPECT_TRUE(drawn(heading(texts::RESULT_HEADING)));
  click_id("length_preset/16");
  ParameterSnapshot after = parameter_snapshot(app());
  EXPECT_EQ(after.length, 16u);
  after.length = before.length;
  EXPECT_EQ(after, before);
  EXPECT_EQ(app().created_count, created);
  // The result's identity is unchanged, so the preset made no new secret; it only marks the
  // parameters as changed.
  EXPECT_EQ(app().current_result.identity(), shown);
  EXPECT_TRUE(app().params_changed);
  frame();
  // From the next frame the heading shows the changed-parameters form and Copy is disabled.
  EXPECT_TRUE(drawn(heading(texts::RESULT_HEADING_PARAMS_CHANGED)));
  EXPECT_FALSE(by_id("copy").enabled);
}

TEST_F(SettingsTest, AValueMovedBackStillCountsAsChanged) {
  // 16 then 32 brings the length back to its starting value, yet the flag stays set: it is never
  // cleared by a value returning to where it was.
  click_id("length_preset/16");
  click_id("length_preset/32");
  EXPECT_EQ(app().password_options.length, 32u);
  EXPECT_TRUE(app().params_changed);
  frame();
  EXPECT_TRUE(drawn(heading(texts::RESULT_HEADING_PARAMS_CHANGED)));
}

struct PresetCase {
  std::string name;
  std::string_view kind;
  std::string_view prefix;
  // The expected preset captions, left to right. Each preset's id is the prefix, a slash and the
  // caption.
  std::vector<std::string> left_to_right;

  friend void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }
};

class PresetOrderTest : public SettingsTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetOrderTest, PresetsReadInAscendingOrderAtTheRightEnd) {
  const PresetCase& param = GetParam();
  if (param.kind != "password") {
    click_id("kind/" + std::string{param.kind});
  }
  float previous_right = 0.0f;
  // Each preset must start right of the previous one's right edge, so the captions ascend left to
  // right without overlapping.
  for (const std::string& value : param.left_to_right) {
    const toolkit::WidgetRecord& preset = by_id(std::string{param.prefix} + "/" + value);
    EXPECT_EQ(preset.text, value);
    EXPECT_GT(preset.rect.min.x, previous_right) << value;
    previous_right = preset.rect.max.x;
  }
  // Token kinds' presets sit on the token size field's row, the others on the length field's row.
  const toolkit::WidgetRecord& field =
      by_id(param.prefix == "token_preset" ? "token_size" : "length");
  // The rightmost one ends at the row's end, the width of the page.
  EXPECT_GT(previous_right, field.rect.max.x + 200.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PresetOrderTest,
                         ::testing::Values(PresetCase{.name = "Password",
                                                      .kind = "password",
                                                      .prefix = "length_preset",
                                                      .left_to_right = {"16", "32", "64"}},
                                           PresetCase{.name = "Pin",
                                                      .kind = "pin",
                                                      .prefix = "length_preset",
                                                      .left_to_right = {"4", "6", "8"}},
                                           PresetCase{.name = "Hex",
                                                      .kind = "hex",
                                                      .prefix = "token_preset",
                                                      .left_to_right = {"16", "32", "48", "64"}},
                                           PresetCase{.name = "UrlSafe",
                                                      .kind = "urlsafe",
                                                      .prefix = "token_preset",
                                                      .left_to_right = {"16", "32", "48", "64"}}),
                         voran::testing::CaseName{});

// PIN has no min digits, specials or advanced section, and its length (4 at start) is stored apart
// from the password's 32.
TEST_F(SettingsTest, ThePinEditsItsOwnLengthAndSharesTheLookAlikeFlag) {
  click_id("kind/pin");
  EXPECT_EQ(find_id("min_digits"), nullptr);
  EXPECT_EQ(find_id("specials"), nullptr);
  EXPECT_EQ(find_id("section/advanced"), nullptr);
  EXPECT_EQ(by_id("length").shown_text, "4");
  click_id("length_preset/8");
  EXPECT_EQ(app().pin_length, 8u);
  EXPECT_EQ(app().password_options.length, 32u);
  // The look-alike flag is kept in password_options, so the value set under PIN shows under
  // Password too.
  click_id("exclude_lookalikes");
  EXPECT_TRUE(app().password_options.exclude_lookalikes);
  click_id("kind/password");
  EXPECT_EQ(by_id("exclude_lookalikes").shown_text, "on");
  EXPECT_EQ(by_id("length").shown_text, "32");
  click_id("kind/pin");
  EXPECT_EQ(by_id("length").shown_text, "8");
  // A kind click creates, so returning to PIN makes an 8-character PIN with the stored length.
  EXPECT_EQ(app().current_result->text.size(), 8u);
}

TEST_F(SettingsTest, HexAndUrlSafeKeepTheirOwnSizes) {
  click_id("kind/hex");
  EXPECT_EQ(by_id("token_size").shown_text, "32");
  click_id("token_preset/16");
  EXPECT_EQ(app().hex_bytes, 16u);
  click_id("kind/urlsafe");
  EXPECT_EQ(by_id("token_size").shown_text, "48");
  click_id("token_preset/64");
  EXPECT_EQ(app().urlsafe_bytes, 64u);
  click_id("kind/hex");
  EXPECT_EQ(by_id("token_size").shown_text, "16");
  // Each token kind keeps its own byte count across kind switches. The hex result made on
  // switching back has 16 bytes, written as 32 hex digits.
  EXPECT_EQ(app().current_result->text.size(), 32u);
}

TEST_F(SettingsTest, TheShellFilterTurnsHiddenCharactersOffInTheSameFrame) {
  open_section("advanced");
  // The count field stays disabled until hidden characters are switched on; the count then starts
  // at 6.
  EXPECT_FALSE(by_id("hidden_count").enabled);
  click_id("hidden_enabled");
  EXPECT_TRUE(app().hidden_enabled);
  EXPECT_TRUE(by_id("hidden_count").enabled);
  EXPECT_EQ(by_id("hidden_count").shown_text, "6");
  click_id("create");
  // The note on the hidden characters shows from the next frame and moves what is below it.
  frame();
  ASSERT_EQ(app().current_result->hidden_inserted, 6u);
  ASSERT_FALSE(app().params_changed);

  click_id("shell_filter");
  // The frame of the click.
  EXPECT_EQ(by_id("hidden_enabled").shown_text, "off");
  EXPECT_FALSE(by_id("hidden_enabled").enabled);
  EXPECT_FALSE(by_id("hidden_count").enabled);
  EXPECT_EQ(by_id("hidden_count").shown_text, "6");
  EXPECT_FALSE(app().hidden_enabled);
  EXPECT_EQ(app().hidden_count_setting, 6u);
  EXPECT_EQ(app().password_options.hidden_count, 0u);
  EXPECT_TRUE(app().params_changed);
  EXPECT_EQ(app().status, localized(texts::PARAMS_CHANGED));

  // Results are random, so twenty Creates are checked. Each must be 32 characters long, with no
  // zero-width character and none of the shell filter's characters.
  for (int create = 0; create < 20; ++create) {
    ctrl_enter();
    const std::string_view password = app().current_result->text.view();
    EXPECT_EQ(password.size(), 32u);
    EXPECT_FALSE(holds_zero_width(password)) << "Create " << create;
    EXPECT_EQ(password.find_first_of(generator::SHELL_FILTER_CHARS), std::string_view::npos)
        << "Create " << create;
  }

  // Turning the filter off enables the hidden-characters check box again but leaves it off.
  click_id("shell_filter");
  EXPECT_FALSE(app().password_options.shell_filter);
  EXPECT_TRUE(by_id("hidden_enabled").enabled);
  EXPECT_EQ(by_id("hidden_enabled").shown_text, "off");
  EXPECT_FALSE(app().hidden_enabled);
}

TEST_F(SettingsTest, TheDisabledCountFieldKeepsItsValue) {
  open_section("advanced");
  click_id("hidden_enabled");
  // 9 is typed while the field is enabled, so the setting takes it.
  type_into("hidden_count", U"9");
  EXPECT_EQ(app().hidden_count_setting, 9u);
  click_id("hidden_enabled");
  ASSERT_FALSE(by_id("hidden_count").enabled);
  // Once the field is disabled, neither dragging nor typing changes the stored 9. A Create then
  // inserts no hidden characters.
  drag("hidden_count", 40.0f);
  type_into("hidden_count", U"100");
  EXPECT_EQ(app().hidden_count_setting, 9u);
  EXPECT_EQ(by_id("hidden_count").shown_text, "9");
  click_id("create");
  EXPECT_EQ(app().current_result->hidden_inserted, 0u);
}

struct CreateCase {
  std::string name;
  // One way to trigger a Create from the test fixture.
  void (*create)(SettingsTest&);

  friend void PrintTo(const CreateCase& c, std::ostream* os) { *os << c.name; }
};

class CreateIsNoChangeTest : public SettingsTest,
                             public ::testing::WithParamInterface<CreateCase> {};

// The Create runs before the page takes its snapshot, and it clears the mark itself.
TEST_P(CreateIsNoChangeTest, ACreateNeverReportsAParameterChange) {
  open_section("advanced");
  // Enabling hidden characters marks a change, but password_options.hidden_count stays 0 until a
  // Create writes it.
  click_id("hidden_enabled");
  ASSERT_TRUE(app().params_changed);
  ASSERT_EQ(app().password_options.hidden_count, 0u);
  GetParam().create(*this);
  // The Create wrote the count it used, and that is no change.
  EXPECT_EQ(app().password_options.hidden_count, 6u);
  EXPECT_FALSE(app().params_changed);
  EXPECT_EQ(app().status, localized(texts::CREATED));
  // Two more frames must leave the flag clear and the CREATED status drawn.
  frame();
  frame();
  EXPECT_FALSE(app().params_changed);
  EXPECT_TRUE(drawn(localized(texts::CREATED)));
}

// Create by the button, by Ctrl+Enter, and by switching to another kind.
INSTANTIATE_TEST_SUITE_P(
    Ways, CreateIsNoChangeTest,
    ::testing::Values(
        CreateCase{.name = "Button", .create = [](SettingsTest& test) { test.click_id("create"); }},
        CreateCase{.name = "CtrlEnter", .create = [](SettingsTest& test) { test.ctrl_enter(); }},
        CreateCase{.name = "AnotherKind",
                   .create = [](SettingsTest& test) { test.click_id("kind/pin"); }}),
    voran::testing::CaseName{});

TEST_F(SettingsTest, TheEscapedViewWritesOutTheZeroWidthCharacters) {
  // With no hidden characters in the result there is no representation section at all.
  EXPECT_EQ(find_id("section/representation"), nullptr);
  open_section("advanced");
  click_id("hidden_enabled");
  // A count of 1 puts exactly one hidden character in each result, so replacing its first
  // occurrence gives the whole escaped form.
  type_into("hidden_count", U"1");
  // The scripted random source decides which zero-width character goes in: create until it is
  // U+200B.
  for (int create = 0; create < 40; ++create) {
    click_id("create");
    frame();
    if (app().current_result->text.view().find(ZERO_WIDTH_SPACE) != std::string_view::npos) {
      break;
    }
  }
  const std::string password{app().current_result->text.view()};
  const std::size_t at = password.find(ZERO_WIDTH_SPACE);
  // If forty Creates never produce U+200B, the test stops here.
  ASSERT_NE(at, std::string::npos);
  std::string expected = password;
  expected.replace(at, ZERO_WIDTH_SPACE.size(), ZERO_WIDTH_SPACE_ESCAPE);

  // Closed, "advanced" leaves room for the body within the first screenful of the page.
  click_id("section/advanced");
  const toolkit::WidgetRecord& header = by_id("section/representation");
  // Its title ends in the six characters of the escape, not in the character itself.
  EXPECT_EQ(header.text, "Show hidden as \\u200B");
  open_section("representation");
  // The escaped form is drawn as a 12-point label.
  const toolkit::WidgetRecord* escaped = find(expected);
  ASSERT_NE(escaped, nullptr) << "the escaped form is not drawn";
  EXPECT_EQ(escaped->type, WidgetType::Label);
  EXPECT_EQ(escaped->font.size, 12.0f);

  click_id("show_hide");
  ASSERT_TRUE(app().value_hidden);
  // While masked, the escaped form is hidden as well and the masked notice is drawn in its place.
  EXPECT_EQ(find(expected), nullptr);
  EXPECT_TRUE(drawn(localized(texts::ESCAPED_VIEW_MASKED)));
  click_id("show_hide");
  EXPECT_NE(find(expected), nullptr);
}

TEST_F(SettingsTest, NoRepresentationSectionWithoutHiddenCharacters) {
  open_section("advanced");
  // The shell filter switches hidden characters off, so the result has none. The advanced section
  // stays, but no representation section is drawn.
  click_id("hidden_enabled");
  click_id("shell_filter");
  click_id("create");
  EXPECT_EQ(app().current_result->hidden_inserted, 0u);
  EXPECT_NE(find_id("section/advanced"), nullptr);
  EXPECT_EQ(find_id("section/representation"), nullptr);
}

// The characters the shell filter leaves out, as its hover text lists them.
constexpr std::string_view FILTERED_CHARACTERS = "\" ' \\ $ ` !";

TEST_F(SettingsTest, HoverTextsInBothLanguages) {
  open_section("advanced");
  for (const UiLanguage language : {UiLanguage::English, UiLanguage::Russian}) {
    ui_language = language;
    frame();
    // In each language the shell filter's hover text is the localized opening, the list of
    // filtered characters, then the localized ending.
    EXPECT_EQ(by_id("shell_filter").hover_text,
              std::string{localized(texts::SHELL_FILTER_HOVER_BEFORE)} +
                  std::string{FILTERED_CHARACTERS} +
                  std::string{localized(texts::SHELL_FILTER_HOVER_AFTER)});
    EXPECT_EQ(by_id("length").hover_text, localized(texts::LENGTH_HOVER));
  }
}

struct KindTexts {
  std::string name;
  std::string_view kind;
  UiLanguage language;
  // Password cases open the advanced section, so its check boxes and note are drawn too.
  bool open_advanced;
  // What stands under the settings heading, top to bottom.
  std::vector<Text> settings;

  friend void PrintTo(const KindTexts& c, std::ostream* os) { *os << c.name; }
};

class KindTextsTest : public SettingsTest, public ::testing::WithParamInterface<KindTexts> {};

// The heading, then the labels, check boxes and section titles under it, top to bottom.
TEST_P(KindTextsTest, EachKindShowsItsSettingsInOrder) {
  // Collects the texts of labels, check boxes and collapsing headers, from the settings heading up
  // to the activity section's header. It compares them with the expected list in record order.
  const KindTexts& param = GetParam();
  ui_language = param.language;
  frame();
  if (param.kind != "password") {
    click_id("kind/" + std::string{param.kind});
  }
  if (param.open_advanced) {
    open_section("advanced");
  }
  frame();
  std::vector<std::string> expected{heading(texts::SETTINGS_HEADER)};
  for (const Text& text : param.settings) {
    expected.emplace_back(localized(text));
  }
  std::vector<std::string> shown;
  bool under_header = false;
  for (const toolkit::WidgetRecord& widget : runner.record().widgets) {
    if (widget.id_path == "section/activity") {
      break;
    }
    const bool text_widget = widget.type == WidgetType::Label ||
                             widget.type == WidgetType::Checkbox ||
                             widget.type == WidgetType::CollapsingHeader;
    if (!text_widget) {
      continue;
    }
    // Widgets drawn before the settings heading are skipped; collecting starts at the heading
    // itself.
    if (widget.text == expected.front()) {
      under_header = true;
    }
    if (under_header) {
      shown.push_back(widget.text);
    }
  }
  // The comparison is exact, so an extra, missing or reordered text under the heading fails it.
  EXPECT_EQ(shown, expected);
}

// The shell filter's check box reads the same in both languages.
constexpr Text SHELL_FILTER_CHECKBOX_TEXT{texts::SHELL_FILTER_CHECKBOX,
                                          texts::SHELL_FILTER_CHECKBOX};

// These texts appear only with the advanced section open: its title, then the shell filter, the
// hidden characters and their note.
const std::vector<Text> PASSWORD_SETTINGS{texts::LENGTH_LABEL,      texts::MIN_DIGITS_LABEL,
                                          texts::SPECIALS_CHECKBOX, texts::LOOKALIKES_CHECKBOX,
                                          texts::ADVANCED_SECTION,  SHELL_FILTER_CHECKBOX_TEXT,
                                          texts::HIDDEN_CHECKBOX,   texts::HIDDEN_NOTE};
const std::vector<Text> PIN_SETTINGS{texts::LENGTH_LABEL, texts::LOOKALIKES_CHECKBOX,
                                     texts::PIN_NOTE};
// Fernet shows only its two notes, with no fields.
const std::vector<Text> FERNET_SETTINGS{texts::FERNET_NOTE, texts::FERNET_USE_NOTE};

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindTextsTest,
    ::testing::Values(KindTexts{.name = "PasswordEnglish",
                                .kind = "password",
                                .language = UiLanguage::English,
                                .open_advanced = true,
                                .settings = PASSWORD_SETTINGS},
                      KindTexts{.name = "PasswordRussian",
                                .kind = "password",
                                .language = UiLanguage::Russian,
                                .open_advanced = true,
                                .settings = PASSWORD_SETTINGS},
                      KindTexts{.name = "PinEnglish",
                                .kind = "pin",
                                .language = UiLanguage::English,
                                .open_advanced = false,
                                .settings = PIN_SETTINGS},
                      KindTexts{.name = "PinRussian",
                                .kind = "pin",
                                .language = UiLanguage::Russian,
                                .open_advanced = false,
                                .settings = PIN_SETTINGS},
                      KindTexts{.name = "HexEnglish",
                                .kind = "hex",
                                .language = UiLanguage::English,
                                .open_advanced = false,
                                .settings = {texts::TOKEN_SIZE_LABEL, texts::DESCRIPTION_HEX}},
                      KindTexts{.name = "UrlSafeRussian",
                                .kind = "urlsafe",
                                .language = UiLanguage::Russian,
                                .open_advanced = false,
                                .settings = {texts::TOKEN_SIZE_LABEL, texts::DESCRIPTION_URL_SAFE}},
                      KindTexts{.name = "FernetEnglish",
                                .kind = "fernet",
                                .language = UiLanguage::English,
                                .open_advanced = false,
                                .settings = FERNET_SETTINGS},
                      KindTexts{.name = "FernetRussian",
                                .kind = "fernet",
                                .language = UiLanguage::Russian,
                                .open_advanced = false,
                                .settings = FERNET_SETTINGS}),
    voran::testing::CaseName{});

TEST_F(SettingsTest, NotesHaveTheirSizesAndTheWeakColour) {
  // The PIN note is drawn at 11 points in the weak colour.
  click_id("kind/pin");
  const toolkit::WidgetRecord& pin_note = widget(localized(texts::PIN_NOTE));
  EXPECT_EQ(pin_note.font.size, 11.0f);
  const toolkit::Color32 weak = toolkit::weak_text_color(runner.context().style()->visuals);
  EXPECT_EQ(pin_note.text_color, weak);
  click_id("kind/fernet");
  const toolkit::WidgetRecord& use_note = widget(localized(texts::FERNET_USE_NOTE));
  // Fernet's usage note is 11.5 points and weak, while the main Fernet note must not use the weak
  // colour.
  EXPECT_EQ(use_note.font.size, 11.5f);
  EXPECT_EQ(use_note.text_color, weak);
  EXPECT_NE(widget(localized(texts::FERNET_NOTE)).text_color, weak);
}

}  // namespace
}  // namespace voran::ui
