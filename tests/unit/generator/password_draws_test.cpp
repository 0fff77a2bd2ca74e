// Passwords reproduced character for character from scripted draws: any change to the order of
// the draws, to either shuffle or to the zero-width choice changes the text.
#include <string>

#include <gtest/gtest.h>

#include "generator/password.h"
#include "support/scripted_random_source.h"

namespace voran::generator {
namespace {

using testing::draws_for;
using testing::ScriptedRandomSource;

TEST(PasswordDraws, FourCharacterPassword) {
  // digit 7 of 10, forced special 0 of 32 ("!"), fill 0 and 26 of 94 ("a", "A"),
  // shuffle j = 0 (i = 3), 2 (i = 2), 0 (i = 1): "7!aA" → "A!a7" → "A!a7" → "!Aa7";
  // anchors at 1 and 3 leave one candidate (2), so no candidate shuffle; zero-width 1 of 3.
  ScriptedRandomSource source(draws_for({7, 0, 0, 26, 0, 2, 0, 1}));
  const PasswordOptions options{.length = 4, .min_digits = 1, .hidden_count = 2, .specials = true};
  const auto result = generate_password(source, options, false);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->text.view(), "!Aa\u200C7");
  EXPECT_EQ(result->hidden_inserted, 1u);
  EXPECT_EQ(result->visible_length, 4u);
  EXPECT_EQ(source.calls(), 8u);
  EXPECT_EQ(source.remaining(), 0u);
}

TEST(PasswordDraws, FourDigitPin) {
  // digits 1, 2, 3, 4; shuffle j = 0, 0, 0: "1234" → "4231" → "3241" → "2341".
  ScriptedRandomSource source(draws_for({1, 2, 3, 4, 0, 0, 0}));
  const PasswordOptions options{.length = 4, .min_digits = 4, .hidden_count = 0};
  const auto result = generate_password(source, options, true);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->text.view(), "2341");
  EXPECT_EQ(result->kind, SecretKind::Pin);
  EXPECT_EQ(source.calls(), 7u);
}

TEST(PasswordDraws, CandidateShuffleChoosesThePlaces) {
  // fill "abcdef"; shuffle j = i each time (no change); candidates 1, 2, 3, 4 shuffled with
  // j = 0 (i = 3), 2 (i = 2), 0 (i = 1): [4, 2, 3, 1] → [4, 2, 3, 1] → [2, 4, 3, 1];
  // the first two, sorted, are 2 and 4; zero-width choices 2 then 0.
  ScriptedRandomSource source(draws_for({0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, 2, 0, 2, 0}));
  const PasswordOptions options{.length = 6, .min_digits = 0, .hidden_count = 2};
  const auto result = generate_password(source, options, false);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->text.view(), "abc\u200Dde\u200Bf");
  EXPECT_EQ(result->hidden_inserted, 2u);
  EXPECT_EQ(source.remaining(), 0u);
}

}  // namespace
}  // namespace voran::generator
