/*
 * Tests random_below, which draws an index below n by reading four-byte little-endian values from
 * a random source. It rejects any value at or above the zone, the largest multiple of n that fits
 * in 2^32. A scripted source serves fixed bytes, so each accept or reject is pinned down. Separate
 * tests cover n = 1, giving up after DRAW_ATTEMPTS rejected draws, and wiping the single draw
 * buffer.
 */
#include "generator/random_below.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/memory_recorder.h"
#include "support/scripted_random_source.h"

namespace voran::generator {
namespace {

using testing::ScriptedRandomSource;

// One scripted sequence of draws. script is served four bytes per draw, expected is the accepted
// index, and expected_calls counts every draw, rejected ones included.
struct DrawCase {
  const char* name;
  std::uint64_t n;
  std::vector<std::uint8_t> script;
  std::uint64_t expected;
  // One draw unless the zone rejects some.
  std::size_t expected_calls = 1;
};

class RandomBelowTest : public ::testing::TestWithParam<DrawCase> {};

// Besides the accepted value, the script must be used up exactly, which shows that no draw follows
// acceptance. Each request must also ask for exactly four bytes.
TEST_P(RandomBelowTest, ReadsLittleEndianAndRejectsAboveTheZone) {
  const DrawCase& c = GetParam();
  ScriptedRandomSource source(c.script);
  const auto index = random_below(source, c.n);
  ASSERT_TRUE(index.has_value());
  EXPECT_EQ(*index, c.expected);
  EXPECT_EQ(source.calls(), c.expected_calls);
  EXPECT_EQ(source.remaining(), 0u);
  for (const auto& request : source.requests()) {
    EXPECT_EQ(request.bytes, 4u);
  }
}

// Each case sits at a zone edge. For n = 94, 2^32 mod 94 = 42, so D5 FF FF FF = 2^32 − 43 is the
// last accepted value and reduces to 93. D6 FF FF FF = 2^32 − 42 is rejected, and the next draw,
// 0x5D = 93, is taken. For n = 10, 2^32 − 7 reduces to 9. high_byte expects 2^24 mod 1000 = 216.
INSTANTIATE_TEST_SUITE_P(
    Zones, RandomBelowTest,
    ::testing::Values(
        // 01 00 00 00 is v = 1, not 2^24.
        DrawCase{
            .name = "little_endian", .n = 10, .script = {0x01, 0x00, 0x00, 0x00}, .expected = 1},
        DrawCase{.name = "high_byte",
                 .n = 1000,
                 .script = {0x00, 0x00, 0x00, 0x01},
                 .expected = (1u << 24) % 1000},
        // Powers of two accept every draw: the zone is the whole range.
        DrawCase{.name = "n8_top_value", .n = 8, .script = {0xFF, 0xFF, 0xFF, 0xFF}, .expected = 7},
        DrawCase{
            .name = "n32_top_value", .n = 32, .script = {0xFE, 0xFF, 0xFF, 0xFF}, .expected = 30},
        DrawCase{.name = "n256_top_value",
                 .n = 256,
                 .script = {0xFF, 0xFF, 0xFF, 0xFF},
                 .expected = 255},
        // n = 3: the zone is 2^32 − 1, so only FF FF FF FF is rejected.
        DrawCase{.name = "n3_rejects_top",
                 .n = 3,
                 .script = {0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0, 0, 0},
                 .expected = 2,
                 .expected_calls = 2},
        DrawCase{.name = "n3_accepts_below_zone",
                 .n = 3,
                 .script = {0xFE, 0xFF, 0xFF, 0xFF},
                 .expected = 2},
        // n = 10: the zone is 2^32 − 6; 2^32 − 7 is the largest accepted value.
        DrawCase{.name = "n10_last_accepted",
                 .n = 10,
                 .script = {0xF9, 0xFF, 0xFF, 0xFF},
                 .expected = 4294967289u % 10},
        DrawCase{.name = "n10_six_rejected",
                 .n = 10,
                 .script = {0xFA, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF, 0xFF, 0xFF, 0xFC, 0xFF,
                            0xFF, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF,
                            0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0,    0,    0},
                 .expected = 7,
                 .expected_calls = 7},
        // n = 94: the zone is 2^32 − 42.
        DrawCase{.name = "n94_last_accepted",
                 .n = 94,
                 .script = {0xD5, 0xFF, 0xFF, 0xFF},
                 .expected = 4294967253u % 94},
        DrawCase{.name = "n94_first_rejected",
                 .n = 94,
                 .script = {0xD6, 0xFF, 0xFF, 0xFF, 0x5D, 0, 0, 0},
                 .expected = 93,
                 .expected_calls = 2}),
    testing::CaseName{});

// With n = 1 there is only one answer, so neither a source call nor any memory event may be
// recorded.
TEST(RandomBelow, OneNeedsNoDraw) {
  ScriptedRandomSource source({});
  testing::clear_memory_events();
  EXPECT_EQ(random_below(source, 1), 0u);
  EXPECT_EQ(source.calls(), 0u);
  EXPECT_TRUE(testing::memory_events().empty());
}

// The filler 0xFF makes every draw 2^32 − 1, which n = 3 always rejects. After 128 such draws
// random_below returns RandomSourceUnavailable rather than drawing again.
TEST(RandomBelow, GivesUpAfterDrawAttemptsRejectedDraws) {
  ScriptedRandomSource source({}, 0xFF);
  const auto index = random_below(source, 3);
  ASSERT_FALSE(index.has_value());
  EXPECT_EQ(index.error(), GenerationError::RandomSourceUnavailable);
  EXPECT_EQ(source.calls(), 128u);
  // Ties the 128 asserted above to the DRAW_ATTEMPTS constant, so changing the constant shows up
  // here.
  EXPECT_EQ(static_cast<std::size_t>(DRAW_ATTEMPTS), 128u);
}

// The success run takes two draws, one rejected and then 2. The failure run uses up all attempts.
// Both paths must leave the draw buffer zeroed.
TEST(RandomBelow, WipesItsDrawBufferOnSuccessAndOnFailure) {
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "failure" : "success");
    ScriptedRandomSource source(fail
                                    ? std::vector<std::uint8_t>{}
                                    : std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0},
                                0xFF);
    testing::clear_memory_events();
    (void)random_below(source, 3);
    ASSERT_FALSE(source.requests().empty());
    const auto& last = source.requests().back();
    // Every draw went into the same buffer, and it was zero when random_below returned.
    for (const auto& request : source.requests()) {
      EXPECT_EQ(request.address, last.address);
    }
    // The recorder must show the four bytes at that shared buffer wiped.
    EXPECT_TRUE(testing::wiped_after(0, last.address, 4));
  }
}

}  // namespace
}  // namespace voran::generator
