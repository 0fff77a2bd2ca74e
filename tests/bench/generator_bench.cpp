// What a generation costs beside the random source it cannot do without.
#include <array>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "generator/password.h"
#include "generator/token.h"
#include "platform/random_source.h"

namespace voran::generator {
namespace {

// The default password makes this many random_below calls: 5 digits, 1 forced special,
// 26 fill characters and 31 shuffle swaps.
constexpr int DEFAULT_PASSWORD_DRAWS = 5 + 1 + 26 + 31;

// Times the random source alone: one four-byte fill for each draw counted in
// DEFAULT_PASSWORD_DRAWS, to set against BM_DefaultPassword.
void BM_SourceBaseline(benchmark::State& state) {
  auto source = platform::make_system_random_source();
  std::array<std::uint8_t, 4> draw{};
  for (auto _ : state) {
    for (int i = 0; i < DEFAULT_PASSWORD_DRAWS; ++i) {
      source->fill(draw);
      // Keeps the compiler from dropping fills whose bytes are never used.
      benchmark::DoNotOptimize(draw);
    }
  }
}
BENCHMARK(BM_SourceBaseline);

// The source is made before the loop, so each iteration times generate_password alone, not the
// source's creation.
void run_password(benchmark::State& state, const PasswordOptions& options, bool pin) {
  auto source = platform::make_system_random_source();
  for (auto _ : state) {
    auto result = generate_password(*source, options, pin);
    benchmark::DoNotOptimize(result);
  }
}

void BM_DefaultPassword(benchmark::State& state) {
  run_password(state, {.length = 32, .min_digits = 5, .specials = true}, false);
}
BENCHMARK(BM_DefaultPassword);

// Length and hidden_count both at 256 show how cost grows past the default length of 32.
void BM_Password256Hidden256(benchmark::State& state) {
  run_password(state, {.length = 256, .min_digits = 5, .hidden_count = 256, .specials = true},
               false);
}
BENCHMARK(BM_Password256Hidden256);

void BM_Pin32(benchmark::State& state) {
  // The digit minimum equals the length, with pin set.
  run_password(state, {.length = 32, .min_digits = 32}, true);
}
BENCHMARK(BM_Pin32);

// Same shape as run_password: size goes unchanged to generate_token.
void run_token(benchmark::State& state, SecretKind kind, std::uint64_t size) {
  auto source = platform::make_system_random_source();
  for (auto _ : state) {
    auto result = generate_token(*source, kind, size);
    benchmark::DoNotOptimize(result);
  }
}

void BM_Hex1024(benchmark::State& state) {
  run_token(state, SecretKind::Hex, 1024);
}
BENCHMARK(BM_Hex1024);

void BM_UrlSafe1024(benchmark::State& state) {
  run_token(state, SecretKind::UrlSafe, 1024);
}
BENCHMARK(BM_UrlSafe1024);

}  // namespace
}  // namespace voran::generator
