// The real system random source, through ProcessPrng.
#include <algorithm>
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/random_source.h"

namespace voran::platform {
namespace {

// Each of the two 32-byte draws must be non-zero, and the two must differ; a working generator
// fails either check only with negligible chance.
TEST(SystemRandomSource, TwoDrawsDifferAndAreNotZero) {
  auto source = make_system_random_source();
  std::array<std::uint8_t, 32> first{};
  std::array<std::uint8_t, 32> second{};
  source->fill(first);
  source->fill(second);
  // Both arrays start zeroed, so a fill that writes nothing or repeats its output fails here.
  EXPECT_NE(first, second);
  const auto is_zero = [](std::uint8_t b) { return b == 0; };
  EXPECT_FALSE(std::all_of(first.begin(), first.end(), is_zero));
  EXPECT_FALSE(std::all_of(second.begin(), second.end(), is_zero));
}

}  // namespace
}  // namespace voran::platform
