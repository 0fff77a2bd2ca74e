// Every status line Create, Copy, the clipboard's clear and the language button set, character
// for character in both languages, with whether it shows as an error.
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "ui/language_switch.h"
#include "unit/ui/app_test.h"

namespace voran::ui {
namespace {

// One status-line scenario: the actions run on the fixture, the expected Line and whether it must
// be flagged as an error.
struct LineCase {
  const char* name;
  std::function<void(AppTest&)> act;
  Line expected;
  bool is_error;
  // The line is the language button's, in the language it switches to.
  bool switches_language = false;
};

// Lets gtest print a failing case by its name.
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

// Each entry drives one path through Create, Copy, the clipboard's clear timer or the language
// button; every entry runs once per language.
const LineCase CASES[] = {
    {.name = "created",
     .act = [](AppTest& test) { test.create(); },
     .expected = lines::CREATED,
     .is_error = false},
    {.name = "length_out_of_range",
     .act =
         [](AppTest& test) {
           // A length of 0 must be rejected with the length line.
           test.app.password_options.length = 0;
           test.create();
         },
     .expected = lines::LENGTH_OUT_OF_RANGE,
     .is_error = true},
    {.name = "min_digits_exceed_length",
     .act =
         [](AppTest& test) {
           // 33 minimum digits is expected to exceed the password length the fixture starts with.
           test.app.password_options.min_digits = 33;
           test.create();
         },
     .expected = lines::MIN_DIGITS_EXCEED_LENGTH,
     .is_error = true},
    {.name = "hidden_out_of_range",
     .act =
         [](AppTest& test) {
           test.app.hidden_enabled = true;
           // The out-of-range count of 300 is paired with hidden characters switched on.
           test.app.hidden_count_setting = 300;
           test.create();
         },
     .expected = lines::HIDDEN_OUT_OF_RANGE,
     .is_error = true},
    {.name = "token_size_out_of_range",
     .act =
         [](AppTest& test) {
           // With the HEX kind selected, 0 bytes must be reported as a token size out of range.
           test.app.selected_kind = generator::SecretKind::Hex;
           test.app.hex_bytes = 0;
           test.create();
         },
     .expected = lines::TOKEN_SIZE_OUT_OF_RANGE,
     .is_error = true},
    {.name = "random_source_unavailable",
     .act =
         [](AppTest& test) {
           // Swaps in the fixture's failing random source, so Create cannot get random bytes.
           test.random.use(test.failing);
           test.create();
         },
     .expected = lines::RANDOM_SOURCE_UNAVAILABLE,
     .is_error = true},
    {.name = "copy_refused_after_a_parameter_change",
     .act =
         [](AppTest& test) {
           test.create();
           // A parameter change after Create makes Copy refuse; that line is informational, not an
           // error.
           test.app.params_changed = true;
           test.copy();
         },
     .expected = lines::PARAMS_CHANGED,
     .is_error = false},
    {.name = "copy_failed",
     .act =
         [](AppTest& test) {
           test.create();
           test.clipboard.fail("open_clipboard");
           test.copy();
         },
     .expected = lines::CLIPBOARD_UNAVAILABLE,
     .is_error = true},
    {.name = "copied",
     .act =
         [](AppTest& test) {
           test.create();
           test.copy();
         },
     .expected = lines::COPIED,
     .is_error = false},
    {.name = "clipboard_cleared",
     .act =
         [](AppTest& test) {
           test.create();
           test.copy();
           // A tick at 130 s on the fixture clock, by which the pending clear is expected to have
           // run and found its own copy still there.
           test.tick_at({130, 0});
         },
     .expected = lines::CLEARED,
     .is_error = false},
    {.name = "clipboard_changed_elsewhere",
     .act =
         [](AppTest& test) {
           test.create();
           test.copy();
           // Another program's write changes the clipboard, so the clear must leave it alone and
           // say so.
           test.clipboard.write_as_other_program(platform::CF_UNICODETEXT_FORMAT, {});
           test.tick_at({130, 0});
         },
     .expected = lines::CHANGED_ELSEWHERE,
     .is_error = false},
    {.name = "clipboard_stayed_busy",
     .act =
         [](AppTest& test) {
           test.create();
           test.copy();
           test.clipboard.fail("open_clipboard");
           // With opening failing on every try up to 133 s, the clear gives up and the line shows
           // as an error.
           test.tick_at({133, 0});
         },
     .expected = lines::GAVE_UP,
     .is_error = true},
    {.name = "language_stored",
     .act = [](AppTest& test) { switch_language(test.app, test.repaints); },
     .expected = lines::LANGUAGE_STORED,
     .is_error = false,
     .switches_language = true},
    {.name = "language_not_stored",
     .act =
         [](AppTest& test) {
           // Only the value write fails, so the language still changes while the line reports it
           // was not stored.
           test.registry.fail_set = 5;  // ERROR_ACCESS_DENIED
           switch_language(test.app, test.repaints);
         },
     .expected = lines::LANGUAGE_NOT_STORED,
     .is_error = true,
     .switches_language = true},
};

// Parameterised over every case crossed with both languages.
class StatusLine : public AppTest,
                   public ::testing::WithParamInterface<std::tuple<LineCase, UiLanguage>> {};

TEST_P(StatusLine, IsExactInTheLanguageInForce) {
  const auto& [c, language] = GetParam();
  const UiLanguage other =
      language == UiLanguage::English ? UiLanguage::Russian : UiLanguage::English;
  // For the language button, start in the other language so that after the switch the language in
  // force is the one under test; other cases start in it directly.
  ui_language = c.switches_language ? other : language;
  c.act(*this);
  EXPECT_EQ(ui_language, language);
  EXPECT_EQ(app.status, c.expected.in(language));
  EXPECT_EQ(app.status_is_error, c.is_error);
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, StatusLine,
    ::testing::Combine(::testing::ValuesIn(CASES),
                       ::testing::Values(UiLanguage::English, UiLanguage::Russian)),
    [](const ::testing::TestParamInfo<std::tuple<LineCase, UiLanguage>>& case_info) {
      // Test names are the case name followed by _en or _ru.
      return std::string(std::get<0>(case_info.param).name) +
             (std::get<1>(case_info.param) == UiLanguage::English ? "_en" : "_ru");
    });

}  // namespace
}  // namespace voran::ui
