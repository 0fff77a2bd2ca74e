// Noticing that the controls changed a generation parameter during the frame: the values are
// copied before the settings are drawn and compared after.
#pragma once

#include <cstdint>

#include "ui/app.h"

namespace voran::ui {

struct ParameterSnapshot {
  std::uint64_t length = 0;
  std::uint64_t min_digits = 0;
  std::uint64_t hidden_count = 0;
  bool specials = false;
  bool exclude_lookalikes = false;
  bool shell_filter = false;
  std::uint64_t pin_length = 0;
  std::uint64_t hex_bytes = 0;
  std::uint64_t urlsafe_bytes = 0;
  std::uint64_t hidden_count_setting = 0;
  bool hidden_enabled = false;

  friend bool operator==(const ParameterSnapshot&, const ParameterSnapshot&) = default;
};

ParameterSnapshot parameter_snapshot(const App& app);

// When any parameter differs from `before`, the shown result is marked as made with previous
// settings and the status line says so; otherwise nothing is written.
void detect_parameter_change(App& app, const ParameterSnapshot& before);

}  // namespace voran::ui
