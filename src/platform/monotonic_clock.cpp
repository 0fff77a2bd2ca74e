#include "platform/monotonic_clock.h"

#include <chrono>
#include <limits>

#include "platform/fail_fast.h"

namespace voran::platform {
namespace {

// std::chrono::steady_clock is monotonic on every build we make, so no system header is needed.
class SteadyClock final : public MonotonicClock {
 public:
  Instant now() override {
    const auto since_epoch = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    check(since_epoch.count() >= 0, "the steady clock is before its epoch");
    const auto total = static_cast<std::uint64_t>(since_epoch.count());
    return {total / NANOSECONDS_PER_SECOND,
            static_cast<std::uint32_t>(total % NANOSECONDS_PER_SECOND)};
  }
};

}  // namespace

Instant add(Instant at, Duration by) {
  // Both nanosecond fields fit in 32 bits, so their sum cannot overflow 64.
  const std::uint64_t nanoseconds = std::uint64_t{at.nanoseconds} + by.nanoseconds;
  const std::uint64_t carry = nanoseconds / NANOSECONDS_PER_SECOND;
  constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  check(by.seconds <= max - at.seconds && carry <= max - at.seconds - by.seconds,
        "instant out of range");
  return {at.seconds + by.seconds + carry,
          static_cast<std::uint32_t>(nanoseconds % NANOSECONDS_PER_SECOND)};
}

Duration until(Instant from, Instant to) {
  check(from.nanoseconds < NANOSECONDS_PER_SECOND && to.nanoseconds < NANOSECONDS_PER_SECOND,
        "instant not normalised");
  if (to <= from) {
    return {};
  }
  if (to.nanoseconds >= from.nanoseconds) {
    return {to.seconds - from.seconds, to.nanoseconds - from.nanoseconds};
  }
  // A later instant with fewer nanoseconds has more seconds: borrow one.
  return {to.seconds - from.seconds - 1,
          to.nanoseconds + (NANOSECONDS_PER_SECOND - from.nanoseconds)};
}

std::unique_ptr<MonotonicClock> make_system_clock() {
  return std::make_unique<SteadyClock>();
}

}  // namespace voran::platform
