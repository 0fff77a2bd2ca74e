// The toolkit's options: which of its two style slots is in force, and the slots themselves.
#pragma once

#include <cstdint>

#include "toolkit/style_ref.h"

namespace voran::toolkit {

enum class ThemePreference : std::uint8_t { Dark, Light, System };

struct Options {
  ThemePreference theme_preference = ThemePreference::System;
  StyleRef dark_style = make_style_ref(default_style(true));
  StyleRef light_style = make_style_ref(default_style(false));
};

// The slot in force; `system_dark` is the system's own setting, consulted only when the
// preference follows the system.
inline const StyleRef& style_in_force(const Options& options, bool system_dark) {
  switch (options.theme_preference) {
    case ThemePreference::Dark:
      return options.dark_style;
    case ThemePreference::Light:
      return options.light_style;
    case ThemePreference::System:
      break;
  }
  return system_dark ? options.dark_style : options.light_style;
}

}  // namespace voran::toolkit
