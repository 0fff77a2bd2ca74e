// A frame loop's side of RepaintRequests kept by the test: every request in the order it came,
// and a hook that lets a test put each request into another log, such as the fake clipboard's.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/monotonic_clock.h"
#include "toolkit/repaint_requests.h"

namespace voran::testing {

struct RepaintRequest {
  // A frame after this delay; none for a frame as soon as possible.
  std::optional<platform::Duration> after;

  friend bool operator==(const RepaintRequest&, const RepaintRequest&) = default;
};

inline constexpr RepaintRequest REPAINT_NOW{};

inline RepaintRequest repaint_after(std::uint64_t seconds, std::uint32_t nanoseconds) {
  return {platform::Duration{seconds, nanoseconds}};
}

// "repaint" or "repaint_after(0 s 200000000 ns)".
inline std::string describe(const RepaintRequest& request) {
  if (!request.after) {
    return "repaint";
  }
  return "repaint_after(" + std::to_string(request.after->seconds) + " s " +
         std::to_string(request.after->nanoseconds) + " ns)";
}

inline void PrintTo(const RepaintRequest& request, std::ostream* out) {
  *out << describe(request);
}

class RecordingRepaints final : public toolkit::RepaintRequests {
 public:
  void request_repaint() override { record(REPAINT_NOW); }
  void request_repaint_after(platform::Duration delay) override { record({delay}); }

  // Every request so far, oldest first.
  const std::vector<RepaintRequest>& requests() const { return requests_; }
  void clear() { requests_.clear(); }

  // Runs at every request, before it is recorded.
  std::function<void(const RepaintRequest&)> on_request;

 private:
  void record(const RepaintRequest& request) {
    if (on_request) {
      on_request(request);
    }
    requests_.push_back(request);
  }

  std::vector<RepaintRequest> requests_;
};

}  // namespace voran::testing
