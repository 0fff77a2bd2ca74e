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

struct LineCase {
  const char* name;
  std::function<void(AppTest&)> act;
  Line expected;
  bool is_error;
  // The line is the language button's, in the language it switches to.
  bool switches_language = false;
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

const LineCase CASES[] = {
    {"created", [](AppTest& test) { test.create(); }, lines::CREATED, false},
    {"length_out_of_range",
     [](AppTest& test) {
       test.app.password_options.length = 0;
       test.create();
     },
     lines::LENGTH_OUT_OF_RANGE, true},
    {"min_digits_exceed_length",
     [](AppTest& test) {
       test.app.password_options.min_digits = 33;
       test.create();
     },
     lines::MIN_DIGITS_EXCEED_LENGTH, true},
    {"hidden_out_of_range",
     [](AppTest& test) {
       test.app.hidden_enabled = true;
       test.app.hidden_count_setting = 300;
       test.create();
     },
     lines::HIDDEN_OUT_OF_RANGE, true},
    {"token_size_out_of_range",
     [](AppTest& test) {
       test.app.selected_kind = generator::SecretKind::Hex;
       test.app.hex_bytes = 0;
       test.create();
     },
     lines::TOKEN_SIZE_OUT_OF_RANGE, true},
    {"random_source_unavailable",
     [](AppTest& test) {
       test.random.use(test.failing);
       test.create();
     },
     lines::RANDOM_SOURCE_UNAVAILABLE, true},
    {"copy_refused_after_a_parameter_change",
     [](AppTest& test) {
       test.create();
       test.app.params_changed = true;
       test.copy();
     },
     lines::PARAMS_CHANGED, false},
    {"copy_failed",
     [](AppTest& test) {
       test.create();
       test.clipboard.fail("open_clipboard");
       test.copy();
     },
     lines::CLIPBOARD_UNAVAILABLE, true},
    {"copied",
     [](AppTest& test) {
       test.create();
       test.copy();
     },
     lines::COPIED, false},
    {"clipboard_cleared",
     [](AppTest& test) {
       test.create();
       test.copy();
       test.tick_at({130, 0});
     },
     lines::CLEARED, false},
    {"clipboard_changed_elsewhere",
     [](AppTest& test) {
       test.create();
       test.copy();
       test.clipboard.write_as_other_program(platform::CF_UNICODETEXT_FORMAT, {});
       test.tick_at({130, 0});
     },
     lines::CHANGED_ELSEWHERE, false},
    {"clipboard_stayed_busy",
     [](AppTest& test) {
       test.create();
       test.copy();
       test.clipboard.fail("open_clipboard");
       test.tick_at({133, 0});
     },
     lines::GAVE_UP, true},
    {"language_stored", [](AppTest& test) { switch_language(test.app, test.repaints); },
     lines::LANGUAGE_STORED, false, true},
    {"language_not_stored",
     [](AppTest& test) {
       test.registry.fail_set = 5;  // ERROR_ACCESS_DENIED
       switch_language(test.app, test.repaints);
     },
     lines::LANGUAGE_NOT_STORED, true, true},
};

class StatusLine : public AppTest,
                   public ::testing::WithParamInterface<std::tuple<LineCase, UiLanguage>> {};

TEST_P(StatusLine, IsExactInTheLanguageInForce) {
  const auto& [c, language] = GetParam();
  const UiLanguage other =
      language == UiLanguage::English ? UiLanguage::Russian : UiLanguage::English;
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
      return std::string(std::get<0>(case_info.param).name) +
             (std::get<1>(case_info.param) == UiLanguage::English ? "_en" : "_ru");
    });

}  // namespace
}  // namespace voran::ui
