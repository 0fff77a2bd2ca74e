/*
 * Tests generate_token, which draws random bytes in a single source call and encodes them as
 * lower-case hex, unpadded URL-safe Base64, or a Fernet key. A Fernet key always draws 32 bytes,
 * whatever size is passed. Every result reports its unit as a byte count and 8 bits of entropy per
 * byte. Hex and URL-safe sizes must lie in 1 to 1024, and sizes outside that range fail before any
 * draw.
 */
#include "generator/token.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/scripted_random_source.h"

namespace voran::generator {
namespace {

using testing::ScriptedRandomSource;

// kind and size are the inputs, and length is the expected text length in characters.
struct LengthCase {
  SecretKind kind;
  std::uint64_t size;
  std::size_t length;
};

class TokenLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(TokenLengthTest, OneSourceCallAndTheTextLength) {
  const LengthCase& c = GetParam();
  // Every byte served is 0xA7, so this test checks only counts and lengths, not content.
  ScriptedRandomSource source({}, 0xA7);
  const auto result = generate_token(source, c.kind, c.size);
  ASSERT_TRUE(result.has_value());
  // Fernet ignores the requested size and always draws 32 bytes.
  const std::uint64_t n = c.kind == SecretKind::Fernet ? 32 : c.size;
  EXPECT_EQ(source.calls(), 1u);
  EXPECT_EQ(source.requests()[0].bytes, n);
  EXPECT_EQ(result->text.size(), c.length);
  EXPECT_EQ(result->visible_length, c.length);
  EXPECT_EQ(result->hidden_inserted, 0u);
  EXPECT_EQ(result->kind, c.kind);
  EXPECT_EQ(result->unit.tag, SecretUnit::Tag::Bytes);
  EXPECT_EQ(result->unit.byte_count, n);
  EXPECT_EQ(result->entropy_bits, 8.0 * static_cast<double>(n));
}

// Hex gives two characters per byte. URL-safe gives ceil(4n/3) characters with no padding: 32
// bytes give 128/3, rounded up to 43, and 1024 bytes give 4096/3, rounded up to 1366. Fernet's 32
// bytes make 43 characters plus one '=', hence 44 for sizes 0, 1 and 5000 alike.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TokenLengthTest,
    ::testing::Values(LengthCase{.kind = SecretKind::Hex, .size = 1, .length = 2},
                      LengthCase{.kind = SecretKind::Hex, .size = 2, .length = 4},
                      LengthCase{.kind = SecretKind::Hex, .size = 3, .length = 6},
                      LengthCase{.kind = SecretKind::Hex, .size = 32, .length = 64},
                      LengthCase{.kind = SecretKind::Hex, .size = 48, .length = 96},
                      LengthCase{.kind = SecretKind::Hex, .size = 1024, .length = 2048},
                      LengthCase{.kind = SecretKind::UrlSafe, .size = 1, .length = 2},
                      LengthCase{.kind = SecretKind::UrlSafe, .size = 2, .length = 3},
                      LengthCase{.kind = SecretKind::UrlSafe, .size = 3, .length = 4},
                      LengthCase{.kind = SecretKind::UrlSafe, .size = 32, .length = 43},
                      LengthCase{.kind = SecretKind::UrlSafe, .size = 48, .length = 64},
                      LengthCase{.kind = SecretKind::UrlSafe, .size = 1024, .length = 1366},
                      LengthCase{.kind = SecretKind::Fernet, .size = 0, .length = 44},
                      LengthCase{.kind = SecretKind::Fernet, .size = 1, .length = 44},
                      LengthCase{.kind = SecretKind::Fernet, .size = 5000, .length = 44}));

// Zero, 1025 and the largest uint64 are each refused before any draw. Fernet is left out because
// it ignores size.
TEST(Token, SizesOutsideOneTo1024AreRefusedWithoutDrawing) {
  for (const SecretKind kind : {SecretKind::Hex, SecretKind::UrlSafe}) {
    for (const std::uint64_t size : {std::uint64_t{0}, std::uint64_t{1025}, ~std::uint64_t{0}}) {
      ScriptedRandomSource source({});
      const auto result = generate_token(source, kind, size);
      ASSERT_FALSE(result.has_value());
      EXPECT_EQ(result.error(), GenerationError::TokenSizeOutOfRange);
      EXPECT_EQ(source.calls(), 0u);
    }
  }
}

// 0x0F becomes "0f" and 0xF0 becomes "f0", which shows that the high four bits are written first.
TEST(Token, HexIsLowerCaseHighHalfFirst) {
  ScriptedRandomSource source({0x00, 0x0F, 0xF0, 0xAB, 0x5C, 0xFF});
  const auto result = generate_token(source, SecretKind::Hex, 6);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->text.view(), "000ff0ab5cff");
}

// Five bytes give seven characters, ceil(20/3) = 7, and no '=' is appended.
TEST(Token, UrlSafeUsesDashAndUnderscoreWithoutPadding) {
  ScriptedRandomSource source({0xFB, 0xFF, 0xBF, 0xFB, 0xFF});
  const auto result = generate_token(source, SecretKind::UrlSafe, 5);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->text.view(), "-_-_-_8");  // standard Base64: "+/+/+/8="
}

// All 32 bytes are 0xFF although size is 16. The first 30 bytes make 40 underscores and the last
// two make "__8=", which gives 42 underscores in total. Entropy is 32 × 8 = 256.
TEST(Token, FernetKeyHasOnePaddingCharacter) {
  ScriptedRandomSource source({}, 0xFF);
  const auto result = generate_token(source, SecretKind::Fernet, 16);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->text.view(), std::string(42, '_') + "8=");
  EXPECT_EQ(result->entropy_bits, 256.0);
}

// Uses the real system source over 100 rounds of 64-byte tokens, so the alphabets are checked on
// arbitrary bytes and not only on scripted ones.
TEST(Token, RealTokensUseOnlyTheirAlphabets) {
  auto source = platform::make_system_random_source();
  for (int round = 0; round < 100; ++round) {
    const auto hex = generate_token(*source, SecretKind::Hex, 64);
    const auto url = generate_token(*source, SecretKind::UrlSafe, 64);
    ASSERT_TRUE(hex && url);
    EXPECT_EQ(hex->text.view().find_first_not_of("0123456789abcdef"), std::string_view::npos);
    EXPECT_EQ(url->text.view().find_first_of("+/="), std::string_view::npos);
  }
}

}  // namespace
}  // namespace voran::generator
