// Asking the frame loop for another frame: at once, or after a delay even without input. This is
// how the program waits without threads or timers of its own.
#pragma once

#include "platform/monotonic_clock.h"

namespace voran::toolkit {

class RepaintRequests {
 public:
  virtual ~RepaintRequests() = default;

  // Another frame as soon as possible.
  virtual void request_repaint() = 0;
  // A frame no later than `delay` from now; the earliest of all pending requests wins.
  virtual void request_repaint_after(platform::Duration delay) = 0;
};

}  // namespace voran::toolkit
