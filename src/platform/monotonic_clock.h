// Time that only goes forward, for deadlines such as clearing the clipboard: the wall clock may
// be set back or forward while a deadline is pending.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>

namespace voran::platform {

inline constexpr std::uint32_t NANOSECONDS_PER_SECOND = 1'000'000'000;

// A point on the monotonic clock. Instants from the clock and from `add` have fewer than
// NANOSECONDS_PER_SECOND nanoseconds, which the ordering (seconds first) relies on.
struct Instant {
  std::uint64_t seconds = 0;
  std::uint32_t nanoseconds = 0;

  friend auto operator<=>(const Instant&, const Instant&) = default;
};

struct Duration {
  std::uint64_t seconds = 0;
  std::uint32_t nanoseconds = 0;

  friend bool operator==(const Duration&, const Duration&) = default;
};

// `at` moved on by `by`, with nanoseconds normalised; an instant past the clock's range ends the
// process.
Instant add(Instant at, Duration by);

// The time from `from` to `to`; zero when `to` is not later than `from`.
Duration until(Instant from, Instant to);

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;

  virtual Instant now() = 0;
};

// The system's steady clock.
std::unique_ptr<MonotonicClock> make_system_clock();

}  // namespace voran::platform
