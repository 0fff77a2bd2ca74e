// Indices from the real system source are uniform: a chi-square bound with a false-alarm rate
// below 10^-6 that a biased index (one random byte reduced modulo n) fails.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "generator/random_below.h"

namespace voran::generator {
namespace {

constexpr std::size_t DRAWS = 1'000'000;

double chi_square(const std::vector<std::uint64_t>& counts, std::size_t draws) {
  const double expected = static_cast<double>(draws) / static_cast<double>(counts.size());
  double sum = 0.0;
  for (const std::uint64_t count : counts) {
    const double d = static_cast<double>(count) - expected;
    sum += d * d / expected;
  }
  return sum;
}

// The chi-square value that k degrees of freedom exceed with probability 10^-6: exact for two,
// else Wilson–Hilferty with z = 4.7534, the normal quantile of 1 − 10^-6.
double bound_for(std::size_t k) {
  if (k == 2) {
    return -2.0 * std::log(1e-6);
  }
  const double df = static_cast<double>(k);
  const double t = 2.0 / (9.0 * df);
  return df * std::pow(1.0 - t + 4.7534 * std::sqrt(t), 3.0);
}

template <class Draw>
double statistic(std::uint64_t n, Draw draw) {
  std::vector<std::uint64_t> counts(n);
  for (std::size_t i = 0; i < DRAWS; ++i) {
    const std::uint64_t index = draw();
    if (index >= n) {
      ADD_FAILURE() << "index " << index << " not below " << n;
      continue;
    }
    ++counts[index];
  }
  return chi_square(counts, DRAWS);
}

TEST(Uniformity, ChiSquareOfRealDraws) {
  auto source = platform::make_system_random_source();
  for (const std::uint64_t n : {std::uint64_t{94}, std::uint64_t{3}}) {
    SCOPED_TRACE(n);
    const double bound = bound_for(n - 1);
    const double fair = statistic(n, [&] { return random_below(*source, n).value(); });
    EXPECT_LT(fair, bound);
  }
}

TEST(Uniformity, TheBoundCatchesAModuloBias) {
  // One random byte reduced modulo 94 favours 0 to 67 by half; the test above must see that.
  auto source = platform::make_system_random_source();
  const double biased = statistic(94, [&] {
    std::uint8_t byte = 0;
    source->fill({&byte, 1});
    return std::uint64_t{byte} % 94;
  });
  EXPECT_GT(biased, bound_for(93));
}

}  // namespace
}  // namespace voran::generator
