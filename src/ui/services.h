// The system services the application acts through. The program entry owns them; tests hand in
// fakes.
#pragma once

#include "platform/clipboard_api.h"
#include "platform/desktop_api.h"
#include "platform/monotonic_clock.h"
#include "platform/random_source.h"
#include "platform/registry_api.h"

namespace voran::ui {

struct Services {
  platform::RandomSource& random;
  platform::ClipboardApi& clipboard;
  platform::MonotonicClock& clock;
  platform::RegistryApi& registry;
  platform::DesktopApi& desktop;
};

}  // namespace voran::ui
