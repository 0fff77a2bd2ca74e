// The language button: the language changes for this run in every case, the choice is kept when
// the registry lets it, and the line says which in the new language.
#include "ui/language_switch.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/recording_repaints.h"
#include "unit/ui/app_test.h"

namespace voran::ui {
namespace {

// The key and value that switch_language is expected to write; load_language reads the same pair
// back in the last test.
const std::u16string KEY_PATH = u"Software\\VORAN";
const std::u16string VALUE_NAME = u"Language";

// One row per switch: the language before, an optional failure code for creating the key or for
// setting the value, the bytes that must end up stored, and the expected status line with its
// error flag.
struct SwitchCase {
  const char* name;
  UiLanguage from;
  // When set, the fake registry fails key creation with this code; the rows use 5.
  std::optional<std::int32_t> fail_create = std::nullopt;
  std::optional<std::int32_t> fail_set = std::nullopt;
  // REG_SZ data with its terminator; empty when nothing may be stored.
  std::vector<std::uint8_t> stored{};
  Line line;
  bool is_error;
};

// Lets gtest name a failing row by its name field instead of printing the struct's bytes.
void PrintTo(const SwitchCase& c, std::ostream* out) {
  *out << c.name;
}

// Parameterised over SwitchCase on top of AppTest, so ui_language, registry, repaints and app all
// come from that fixture.
class SwitchLanguage : public AppTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchLanguage, SwitchesStoresAndSaysSoInTheNewLanguage) {
  const SwitchCase& c = GetParam();
  // The target is the other of the two languages, e.g. a row starting in Russian switches to
  // English.
  const UiLanguage to = c.from == UiLanguage::English ? UiLanguage::Russian : UiLanguage::English;
  ui_language = c.from;
  registry.fail_create = c.fail_create;
  registry.fail_set = c.fail_set;
  // Starts the flag at the opposite of what the row expects, so a switch_language that never
  // writes it fails the check below.
  app.status_is_error = !c.is_error;

  switch_language(app, repaints);
  EXPECT_EQ(ui_language, to);
  // The line is compared in the target language, so the status has to be chosen after ui_language
  // has changed.
  EXPECT_EQ(app.status, c.line.in(to));
  EXPECT_EQ(app.status_is_error, c.is_error);
  // Exactly one repaint request, of the immediate kind, whether or not storing succeeded.
  EXPECT_EQ(repaints.requests(), std::vector<testing::RepaintRequest>{testing::REPAINT_NOW});
  // Key creation is attempted once with this access mask, even in the rows where it then fails.
  EXPECT_EQ(registry.created_with_access, std::vector<std::uint32_t>{0xF003Fu});
  const auto value = registry.get(KEY_PATH, VALUE_NAME);
  // No stored bytes in a row means a failed create or set must leave no Language value behind.
  if (c.stored.empty()) {
    EXPECT_FALSE(value.has_value());
  } else {
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->type, platform::REGISTRY_SZ);
    EXPECT_EQ(value->data, c.stored);
  }
}

// UTF-16LE code units of the language code followed by a two-byte terminator, six bytes in all.
const std::vector<std::uint8_t> EN{'e', 0, 'n', 0, 0, 0};
const std::vector<std::uint8_t> RU{'r', 0, 'u', 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(Cases, SwitchLanguage,
                         ::testing::Values(SwitchCase{.name = "to_english_stored",
                                                      .from = UiLanguage::Russian,
                                                      .stored = EN,
                                                      .line = lines::LANGUAGE_STORED,
                                                      .is_error = false},
                                           SwitchCase{.name = "to_russian_stored",
                                                      .from = UiLanguage::English,
                                                      .stored = RU,
                                                      .line = lines::LANGUAGE_STORED,
                                                      .is_error = false},
                                           SwitchCase{.name = "to_english_key_not_created",
                                                      .from = UiLanguage::Russian,
                                                      .fail_create = 5,
                                                      .line = lines::LANGUAGE_NOT_STORED,
                                                      .is_error = true},
                                           SwitchCase{.name = "to_russian_key_not_created",
                                                      .from = UiLanguage::English,
                                                      .fail_create = 5,
                                                      .line = lines::LANGUAGE_NOT_STORED,
                                                      .is_error = true},
                                           SwitchCase{.name = "to_english_value_not_set",
                                                      .from = UiLanguage::Russian,
                                                      .fail_set = 5,
                                                      .line = lines::LANGUAGE_NOT_STORED,
                                                      .is_error = true},
                                           SwitchCase{.name = "to_russian_value_not_set",
                                                      .from = UiLanguage::English,
                                                      .fail_set = 5,
                                                      .line = lines::LANGUAGE_NOT_STORED,
                                                      .is_error = true}),
                         testing::CaseName{});

// From each starting language, two switches land back on it, the status says it was stored, and
// reading the registry yields that same language.
TEST_F(AppTest, SwitchingTwiceReturnsToTheFirstLanguageAndStoresIt) {
  for (const UiLanguage first : {UiLanguage::English, UiLanguage::Russian}) {
    ui_language = first;
    switch_language(app, repaints);
    switch_language(app, repaints);
    EXPECT_EQ(ui_language, first);
    EXPECT_EQ(app.status, lines::LANGUAGE_STORED.in(first));
    EXPECT_EQ(load_language(registry), first);
  }
}

}  // namespace
}  // namespace voran::ui
