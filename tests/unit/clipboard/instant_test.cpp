// Instants and durations of the monotonic clock, which the clipboard's deadlines are made of.
#include <cstdint>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/monotonic_clock.h"

namespace voran::platform {

// Defined in the types' namespace so gtest finds them by argument-dependent lookup when printing a
// failed comparison.
void PrintTo(const Instant& at, std::ostream* out) {
  *out << at.seconds << " s " << at.nanoseconds << " ns";
}

void PrintTo(const Duration& d, std::ostream* out) {
  *out << d.seconds << " s " << d.nanoseconds << " ns";
}

namespace {

// The last representable second; an instant may reach it but not go past it.
constexpr std::uint64_t MAX_SECONDS = std::numeric_limits<std::uint64_t>::max();

struct AddCase {
  Instant at;
  Duration by;
  Instant expected;
};

class AddTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddTest, NormalisesNanoseconds) {
  const AddCase& c = GetParam();
  EXPECT_EQ(add(c.at, c.by), c.expected);
}

// Nanoseconds carry into seconds: 5.6 s plus 30.7 s gives 36.3 s. A duration's nanoseconds may
// exceed one second: 0.999999999 s plus 4,000,000,000 ns gives 4.999999999 s. The sum may land
// exactly on MAX_SECONDS.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddTest,
    ::testing::Values(
        AddCase{.at = {5, 0}, .by = {30, 0}, .expected = {35, 0}},
        AddCase{.at = {5, 999'999'999}, .by = {0, 1}, .expected = {6, 0}},
        AddCase{.at = {5, 600'000'000}, .by = {30, 700'000'000}, .expected = {36, 300'000'000}},
        AddCase{.at = {0, 999'999'999}, .by = {0, 4'000'000'000}, .expected = {4, 999'999'999}},
        AddCase{.at = {MAX_SECONDS - 1, 500'000'000},
                .by = {0, 500'000'000},
                .expected = {MAX_SECONDS, 0}}));

// Any sum past MAX_SECONDS ends the process with this message, including one pushed over only by a
// nanosecond carry, and one from a huge duration.
TEST(Add, PastTheRangeEndsTheProcess) {
  EXPECT_DEATH(add({MAX_SECONDS, 0}, {1, 0}), "instant out of range");
  EXPECT_DEATH(add({MAX_SECONDS, 999'999'999}, {0, 1}), "instant out of range");
  EXPECT_DEATH(add({1, 0}, {MAX_SECONDS, 0}), "instant out of range");
}

struct UntilCase {
  Instant from;
  Instant to;
  Duration expected;
};

class UntilTest : public ::testing::TestWithParam<UntilCase> {};

// The result is `to` minus `from` with a borrow, for example 6.2 s minus 5.7 s gives 0.5 s. It is
// zero when `to` is not later than `from`.
TEST_P(UntilTest, IsZeroWhenNotLater) {
  const UntilCase& c = GetParam();
  EXPECT_EQ(until(c.from, c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UntilTest,
    ::testing::Values(
        UntilCase{.from = {5, 0}, .to = {35, 0}, .expected = {30, 0}},
        UntilCase{.from = {5, 700'000'000}, .to = {6, 200'000'000}, .expected = {0, 500'000'000}},
        UntilCase{.from = {5, 200'000'000}, .to = {7, 700'000'000}, .expected = {2, 500'000'000}},
        UntilCase{.from = {5, 0}, .to = {5, 0}, .expected = {0, 0}},
        // Seconds count before nanoseconds.
        UntilCase{.from = {6, 0}, .to = {5, 999'999'999}, .expected = {0, 0}},
        UntilCase{.from = {35, 0}, .to = {5, 0}, .expected = {0, 0}}));

// Over a thousand reads the system clock never goes back, and each reading keeps nanoseconds below
// NANOSECONDS_PER_SECOND.
TEST(SystemClock, NeverGoesBackAndIsNormalised) {
  const auto clock = make_system_clock();
  Instant last = clock->now();
  for (int i = 0; i < 1000; ++i) {
    const Instant next = clock->now();
    EXPECT_LE(last, next);
    EXPECT_LT(next.nanoseconds, NANOSECONDS_PER_SECOND);
    last = next;
  }
}

}  // namespace
}  // namespace voran::platform
