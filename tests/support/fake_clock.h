// A monotonic clock that shows the time the test sets.
#pragma once

#include <functional>

#include "platform/monotonic_clock.h"

namespace voran::testing {

class FakeClock final : public platform::MonotonicClock {
 public:
  explicit FakeClock(platform::Instant start) : now_(start) {}

  platform::Instant now() override {
    if (on_read) {
      on_read();
    }
    return now_;
  }

  void set(platform::Instant now) { now_ = now; }

  // Runs at every read, before the time is returned; lets a test see when the clock is read.
  std::function<void()> on_read;

 private:
  platform::Instant now_;
};

}  // namespace voran::testing
