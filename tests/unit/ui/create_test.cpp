// Create: the record it starts from, what it hands each generator, and what a success and a
// failure leave in the record.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

#include <gtest/gtest.h>

#include "generator/secret_kind.h"
#include "support/case_name.h"
#include "unit/ui/app_test.h"

namespace voran::ui {
namespace {

using generator::SecretKind;

bool printable_ascii(std::string_view text) {
  // The range '!' to '~' excludes the space and every control character.
  return std::ranges::all_of(text, [](char c) { return c >= '!' && c <= '~'; });
}

bool digits_only(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

TEST_F(AppTest, ARecordStartsWithTheDefaults) {
  EXPECT_TRUE(app.escaped_value.empty());
  // A capacity of zero shows that no buffer is held yet, not merely that the value is empty.
  EXPECT_EQ(app.escaped_value.capacity(), 0u);
  EXPECT_TRUE(app.session_history.empty());
  EXPECT_TRUE(app.status.empty());
  EXPECT_FALSE(app.clipboard_guard.pending.has_value());
  EXPECT_EQ(app.clipboard_guard.owner_window, nullptr);
  EXPECT_EQ(app.password_options.length, 32u);
  EXPECT_EQ(app.password_options.min_digits, 5u);
  EXPECT_EQ(app.password_options.hidden_count, 0u);
  EXPECT_TRUE(app.password_options.specials);
  EXPECT_FALSE(app.password_options.exclude_lookalikes);
  EXPECT_FALSE(app.password_options.shell_filter);
  EXPECT_EQ(app.pin_length, 4u);
  EXPECT_EQ(app.hex_bytes, 32u);
  EXPECT_EQ(app.urlsafe_bytes, 48u);
  EXPECT_EQ(app.hidden_count_setting, 6u);
  EXPECT_FALSE(app.current_result);
  EXPECT_EQ(app.created_count, 0u);
  EXPECT_EQ(app.reveal_seen_count, 0u);
  EXPECT_EQ(app.reveal_started_at, 0.0);
  EXPECT_FALSE(app.hidden_enabled);
  EXPECT_TRUE(app.dark_theme);
  EXPECT_FALSE(app.value_hidden);
  EXPECT_FALSE(app.maximized);
  EXPECT_FALSE(app.status_is_error);
  EXPECT_FALSE(app.params_changed);
  EXPECT_EQ(app.selected_kind, SecretKind::Password);
}

TEST_F(AppTest, FirstCreateIsAPasswordOfThirtyTwoCharacters) {
  // Set beforehand to show that a successful create clears it.
  app.params_changed = true;
  create();
  ASSERT_TRUE(app.current_result);
  const generator::GeneratedSecret& result = *app.current_result;
  EXPECT_EQ(result.kind, SecretKind::Password);
  EXPECT_EQ(result.visible_length, 32u);
  EXPECT_EQ(result.hidden_inserted, 0u);
  EXPECT_EQ(result.text.size(), 32u);
  EXPECT_TRUE(printable_ascii(result.text.view()));
  ASSERT_EQ(app.session_history.size(), 1u);
  // The newest history entry is the same object as current_result. holder_count 2 counts those two
  // holders.
  EXPECT_EQ(app.session_history.front().identity(), app.current_result.identity());
  EXPECT_EQ(app.current_result.holder_count(), 2u);
  // For this result the escaped form matches the text byte for byte.
  EXPECT_TRUE(app.escaped_value.view() == result.text.view());
  EXPECT_EQ(app.created_count, 1u);
  EXPECT_EQ(app.status, lines::CREATED.english);
  EXPECT_FALSE(app.status_is_error);
  EXPECT_FALSE(app.params_changed);
}

TEST_F(AppTest, FirstCreateWithAFailingRandomSourceLeavesNoResult) {
  // Every draw from the failing source is rejected, so the first create cannot make a password.
  random.use(failing);
  app.params_changed = true;
  create();
  EXPECT_FALSE(app.current_result);
  EXPECT_TRUE(app.session_history.empty());
  EXPECT_TRUE(app.escaped_value.empty());
  EXPECT_EQ(app.created_count, 0u);
  EXPECT_EQ(app.status, lines::RANDOM_SOURCE_UNAVAILABLE.english);
  EXPECT_TRUE(app.status_is_error);
  // A failed create clears params_changed just as a successful one does.
  EXPECT_FALSE(app.params_changed);
}

// set_up puts one setting out of range or swaps in the failing random source. line is the status
// the failure must show.
struct FailureCase {
  const char* name;
  SecretKind kind;
  std::function<void(AppTest&)> set_up;
  Line line;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class FailedCreate : public AppTest, public ::testing::WithParamInterface<FailureCase> {};

// After two successes the failure drops the current result and the escaped form, keeps the
// history and the count, and says why.
TEST_P(FailedCreate, KeepsTheHistoryAndDropsTheCurrentResult) {
  const FailureCase& c = GetParam();
  // Two successes put two entries in the history, and the newest shares its object with
  // current_result.
  create();
  create();
  const auto* newest = app.session_history.front().identity();
  const auto* oldest = app.session_history.back().identity();
  // The addresses are kept so that memory events after the failure can be matched to the current
  // text and the escaped buffer.
  const char* current_text = app.current_result->text.data();
  const char* escaped = app.escaped_value.data();

  app.selected_kind = c.kind;
  c.set_up(*this);
  app.params_changed = true;
  // Events before this index belong to the two successful creates. Only the failing create's
  // events are examined.
  const std::size_t mark = memory_mark();
  create();

  EXPECT_FALSE(app.current_result);
  EXPECT_TRUE(app.escaped_value.empty());
  EXPECT_EQ(app.escaped_value.capacity(), 0u);
  // The escaped buffer is released exactly once and is all zero when released.
  const auto escaped_release = events_at(escaped, testing::MemoryEvent::Kind::Release, mark);
  ASSERT_EQ(escaped_release.size(), 1u);
  EXPECT_TRUE(escaped_release[0].all_zero);
  ASSERT_EQ(app.session_history.size(), 2u);
  EXPECT_EQ(app.session_history.front().identity(), newest);
  EXPECT_EQ(app.session_history.back().identity(), oldest);
  // The history entry that shared the current result keeps its text.
  EXPECT_EQ(app.session_history.front().holder_count(), 1u);
  // No release at the current text's address shows the text still lives, held now only by the
  // history entry.
  EXPECT_TRUE(events_at(current_text, testing::MemoryEvent::Kind::Release, mark).empty());
  EXPECT_EQ(app.session_history.front()->text.size(), 32u);
  // created_count counts successes only, so it stays at 2.
  EXPECT_EQ(app.created_count, 2u);
  EXPECT_EQ(app.status, c.line.english);
  EXPECT_TRUE(app.status_is_error);
  EXPECT_FALSE(app.params_changed);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FailedCreate,
    ::testing::Values(
        FailureCase{"password_length_0", SecretKind::Password,
                    [](AppTest& test) { test.app.password_options.length = 0; },
                    lines::LENGTH_OUT_OF_RANGE},
        FailureCase{"password_length_257", SecretKind::Password,
                    [](AppTest& test) { test.app.password_options.length = 257; },
                    lines::LENGTH_OUT_OF_RANGE},
        FailureCase{"min_digits_above_length", SecretKind::Password,
                    [](AppTest& test) { test.app.password_options.min_digits = 33; },
                    lines::MIN_DIGITS_EXCEED_LENGTH},
        FailureCase{"hidden_300", SecretKind::Password,
                    [](AppTest& test) {
                      // The hidden count is only checked while hidden characters are enabled, so
                      // each row turns them on. Both 257 and 300 lie just past the 0 to 256 range
                      // in HIDDEN_OUT_OF_RANGE.
                      test.app.hidden_enabled = true;
                      test.app.hidden_count_setting = 300;
                    },
                    lines::HIDDEN_OUT_OF_RANGE},
        FailureCase{"hidden_257", SecretKind::Password,
                    [](AppTest& test) {
                      test.app.hidden_enabled = true;
                      test.app.hidden_count_setting = 257;
                    },
                    lines::HIDDEN_OUT_OF_RANGE},
        FailureCase{"password_random_source", SecretKind::Password,
                    [](AppTest& test) { test.random.use(test.failing); },
                    lines::RANDOM_SOURCE_UNAVAILABLE},
        FailureCase{"pin_length_0", SecretKind::Pin, [](AppTest& test) { test.app.pin_length = 0; },
                    lines::LENGTH_OUT_OF_RANGE},
        FailureCase{"pin_length_257", SecretKind::Pin,
                    [](AppTest& test) { test.app.pin_length = 257; }, lines::LENGTH_OUT_OF_RANGE},
        FailureCase{"pin_random_source", SecretKind::Pin,
                    [](AppTest& test) { test.random.use(test.failing); },
                    lines::RANDOM_SOURCE_UNAVAILABLE},
        FailureCase{"hex_bytes_0", SecretKind::Hex, [](AppTest& test) { test.app.hex_bytes = 0; },
                    lines::TOKEN_SIZE_OUT_OF_RANGE},
        FailureCase{"hex_bytes_1025", SecretKind::Hex,
                    [](AppTest& test) { test.app.hex_bytes = 1025; },
                    lines::TOKEN_SIZE_OUT_OF_RANGE},
        FailureCase{"urlsafe_bytes_0", SecretKind::UrlSafe,
                    [](AppTest& test) { test.app.urlsafe_bytes = 0; },
                    lines::TOKEN_SIZE_OUT_OF_RANGE},
        FailureCase{"urlsafe_bytes_1025", SecretKind::UrlSafe,
                    [](AppTest& test) { test.app.urlsafe_bytes = 1025; },
                    lines::TOKEN_SIZE_OUT_OF_RANGE}),
    testing::CaseName{});

// Gives the kind part of the generated case names.
const char* kind_label(SecretKind kind) {
  switch (kind) {
    case SecretKind::Password:
      return "password";
    case SecretKind::Pin:
      return "pin";
    case SecretKind::Hex:
      return "hex";
    case SecretKind::UrlSafe:
      return "urlsafe";
    case SecretKind::Fernet:
      return "fernet";
  }
  return "unknown";
}

class HiddenCountBeforeDispatch
    : public AppTest,
      public ::testing::WithParamInterface<std::tuple<SecretKind, bool, bool>> {};

// Every Create derives hidden_count from the settings, whatever the kind, and does it before the
// generator sees the options: a stale value left in the record never reaches a password.
TEST_P(HiddenCountBeforeDispatch, IsDerivedFromTheSettings) {
  const auto& [kind, hidden_enabled, shell_filter] = GetParam();
  // The expected count is 6, the default hidden_count_setting, only when hidden characters are on
  // and the shell filter is off. The other three combinations give 0.
  const std::uint64_t expected = hidden_enabled && !shell_filter ? 6 : 0;
  app.selected_kind = kind;
  app.hidden_enabled = hidden_enabled;
  app.password_options.shell_filter = shell_filter;
  // hidden_count is seeded with the opposite value: 9 when 0 is expected, 0 when 6 is. A create
  // that skipped the derivation would then fail the check.
  app.password_options.hidden_count = expected == 0 ? 9 : 0;
  create();
  ASSERT_TRUE(app.current_result);
  EXPECT_EQ(app.password_options.hidden_count, expected);
  EXPECT_EQ(app.hidden_count_setting, 6u);
  if (kind == SecretKind::Password) {
    EXPECT_EQ(app.current_result->hidden_inserted, expected);
    // Each hidden character adds 3 bytes to the text. With 6 hidden, the text is 32 + 18 = 50
    // bytes.
    EXPECT_EQ(app.current_result->text.size(), 32 + 3 * expected);
  } else {
    EXPECT_EQ(app.current_result->hidden_inserted, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndSettings, HiddenCountBeforeDispatch,
    ::testing::Combine(::testing::Values(SecretKind::Password, SecretKind::Pin, SecretKind::Hex,
                                         SecretKind::UrlSafe, SecretKind::Fernet),
                       ::testing::Bool(), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<SecretKind, bool, bool>>& case_info) {
      // Builds names such as "password_hidden_on_filter_off" from the kind and the two flags.
      return std::string(kind_label(std::get<0>(case_info.param))) +
             (std::get<1>(case_info.param) ? "_hidden_on" : "_hidden_off") +
             (std::get<2>(case_info.param) ? "_filter_on" : "_filter_off");
    });

// Every setting starts as in a new record; a row names only what it changes.
struct PinCase {
  const char* name;
  std::uint64_t pin_length;
  bool exclude_lookalikes = false;
  // Password settings a PIN must not take.
  bool specials = true;
  bool shell_filter = false;
  bool hidden_enabled = false;
  std::uint64_t hidden_count_setting = 6;
  std::uint64_t password_length = 32;
  std::uint64_t min_digits = 5;
};

void PrintTo(const PinCase& c, std::ostream* out) {
  *out << c.name;
}

class PinCreate : public AppTest, public ::testing::WithParamInterface<PinCase> {};

TEST_P(PinCreate, IsPinLengthDigitsHonouringOnlyTheLookalikeSetting) {
  const PinCase& c = GetParam();
  app.selected_kind = SecretKind::Pin;
  app.pin_length = c.pin_length;
  app.password_options.exclude_lookalikes = c.exclude_lookalikes;
  app.password_options.specials = c.specials;
  app.password_options.shell_filter = c.shell_filter;
  app.hidden_enabled = c.hidden_enabled;
  app.hidden_count_setting = c.hidden_count_setting;
  app.password_options.length = c.password_length;
  app.password_options.min_digits = c.min_digits;
  create();
  ASSERT_TRUE(app.current_result) << "no PIN";
  EXPECT_FALSE(app.status_is_error);
  const generator::GeneratedSecret& pin = *app.current_result;
  EXPECT_EQ(pin.kind, SecretKind::Pin);
  EXPECT_EQ(pin.visible_length, c.pin_length);
  EXPECT_EQ(pin.hidden_inserted, 0u);
  EXPECT_EQ(pin.text.size(), c.pin_length);
  EXPECT_TRUE(digits_only(pin.text.view()));
  // A '0' or '1' in the PIN counts as a lookalike.
  const bool has_lookalike = pin.text.view().find_first_of("01") != std::string_view::npos;
  if (c.exclude_lookalikes) {
    EXPECT_FALSE(has_lookalike);
  } else if (c.pin_length == 256) {
    // 256 digits from the scripted source include both; they leave only with the setting.
    EXPECT_TRUE(pin.text.view().find('0') != std::string_view::npos &&
                pin.text.view().find('1') != std::string_view::npos);
  }
}

// Several rows set a password setting that would make a password create fail, as FailedCreate
// shows: length 0, min_digits 300 or hidden 300. A PIN create must still succeed with them.
INSTANTIATE_TEST_SUITE_P(
    Settings, PinCreate,
    ::testing::Values(
        PinCase{.name = "default_record", .pin_length = 4},
        PinCase{.name = "one_digit", .pin_length = 1},
        PinCase{.name = "longest_with_lookalikes", .pin_length = 256},
        PinCase{
            .name = "longest_without_lookalikes", .pin_length = 256, .exclude_lookalikes = true},
        PinCase{.name = "without_lookalikes",
                .pin_length = 12,
                .exclude_lookalikes = true,
                .specials = false},
        PinCase{.name = "password_length_invalid", .pin_length = 8, .password_length = 0},
        PinCase{.name = "min_digits_above_everything", .pin_length = 8, .min_digits = 300},
        PinCase{.name = "hidden_out_of_range_for_a_password",
                .pin_length = 8,
                .hidden_enabled = true,
                .hidden_count_setting = 300},
        PinCase{.name = "hidden_and_shell_filter_on",
                .pin_length = 256,
                .exclude_lookalikes = true,
                .shell_filter = true,
                .hidden_enabled = true}),
    testing::CaseName{});

// The two sizes start as in a new record.
struct TokenCase {
  // random_bytes is the size of the expected draw from the source. text_length is the length of
  // the encoded text.
  const char* name;
  SecretKind kind;
  std::uint64_t hex_bytes = 32;
  std::uint64_t urlsafe_bytes = 48;
  // Has no default, so every row must state it.
  std::size_t random_bytes;
  std::size_t text_length;
};

void PrintTo(const TokenCase& c, std::ostream* out) {
  *out << c.name;
}

class TokenCreate : public AppTest, public ::testing::WithParamInterface<TokenCase> {};

// Each kind takes its own size; a Fernet key takes 32 bytes whatever the others say.
TEST_P(TokenCreate, TakesTheSizeOfItsKind) {
  const TokenCase& c = GetParam();
  app.selected_kind = c.kind;
  app.hex_bytes = c.hex_bytes;
  app.urlsafe_bytes = c.urlsafe_bytes;
  create();
  ASSERT_TRUE(app.current_result) << "no token";
  EXPECT_EQ(app.current_result->kind, c.kind);
  EXPECT_EQ(app.current_result->unit.byte_count, c.random_bytes);
  ASSERT_FALSE(varied.requests().empty());
  // The last request made to the scripted source must be exactly random_bytes, which shows the
  // kind's own size reached the draw.
  EXPECT_EQ(varied.requests().back().bytes, c.random_bytes);
  EXPECT_EQ(app.current_result->text.size(), c.text_length);
  if (c.kind == SecretKind::Fernet) {
    EXPECT_TRUE(app.current_result->text.view().ends_with('=')) << "a Fernet key ends in padding";
  }
}

// Hex text has 2 characters per byte (1 → 2, 32 → 64, 1024 → 2048). URL-safe text is unpadded at 4
// characters per 3 bytes, rounded up (1 → 2, 48 → 64, 1024 → 1366). Fernet's 32 bytes give 44
// characters ending in '=', and sizes out of range for the other kinds, such as 0, 1025 and 5000,
// leave it unaffected.
INSTANTIATE_TEST_SUITE_P(Sizes, TokenCreate,
                         ::testing::Values(TokenCase{.name = "hex_default",
                                                     .kind = SecretKind::Hex,
                                                     .random_bytes = 32,
                                                     .text_length = 64},
                                           TokenCase{.name = "hex_ignores_urlsafe_size",
                                                     .kind = SecretKind::Hex,
                                                     .hex_bytes = 1,
                                                     .urlsafe_bytes = 0,
                                                     .random_bytes = 1,
                                                     .text_length = 2},
                                           TokenCase{.name = "hex_largest",
                                                     .kind = SecretKind::Hex,
                                                     .hex_bytes = 1024,
                                                     .urlsafe_bytes = 5,
                                                     .random_bytes = 1024,
                                                     .text_length = 2048},
                                           TokenCase{.name = "urlsafe_default",
                                                     .kind = SecretKind::UrlSafe,
                                                     .random_bytes = 48,
                                                     .text_length = 64},
                                           TokenCase{.name = "urlsafe_ignores_hex_size",
                                                     .kind = SecretKind::UrlSafe,
                                                     .hex_bytes = 0,
                                                     .urlsafe_bytes = 1,
                                                     .random_bytes = 1,
                                                     .text_length = 2},
                                           TokenCase{.name = "urlsafe_largest",
                                                     .kind = SecretKind::UrlSafe,
                                                     .hex_bytes = 5,
                                                     .urlsafe_bytes = 1024,
                                                     .random_bytes = 1024,
                                                     .text_length = 1366},
                                           TokenCase{.name = "fernet_default",
                                                     .kind = SecretKind::Fernet,
                                                     .random_bytes = 32,
                                                     .text_length = 44},
                                           TokenCase{.name = "fernet_with_both_sizes_0",
                                                     .kind = SecretKind::Fernet,
                                                     .hex_bytes = 0,
                                                     .urlsafe_bytes = 0,
                                                     .random_bytes = 32,
                                                     .text_length = 44},
                                           TokenCase{.name = "fernet_with_both_sizes_1",
                                                     .kind = SecretKind::Fernet,
                                                     .hex_bytes = 1,
                                                     .urlsafe_bytes = 1,
                                                     .random_bytes = 32,
                                                     .text_length = 44},
                                           TokenCase{.name = "fernet_with_both_sizes_too_large",
                                                     .kind = SecretKind::Fernet,
                                                     .hex_bytes = 1025,
                                                     .urlsafe_bytes = 5000,
                                                     .random_bytes = 32,
                                                     .text_length = 44}),
                         testing::CaseName{});

}  // namespace
}  // namespace voran::ui
