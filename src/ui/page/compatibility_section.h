// The body of the password section "advanced": the filter for the legacy shell command, which
// also turns the hidden characters off, and the hidden characters with their count.
#pragma once

#include "toolkit/ui.h"
#include "ui/app.h"

namespace voran::ui {

inline constexpr float HIDDEN_NOTE_SIZE = 11.0f;

void compatibility_section_ui(App& app, toolkit::Ui& ui);

}  // namespace voran::ui
