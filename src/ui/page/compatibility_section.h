// The body of the password section "advanced": the filter for the legacy shell command, which
// also turns the hidden characters off, and the hidden characters with their count.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/ui.h"
#include "ui/app.h"

namespace voran::ui {

inline constexpr float HIDDEN_NOTE_SIZE = 11.0f;

void compatibility_section_ui(App& app, toolkit::Ui& ui);
// The hidden-characters row, drawn disabled unless `enabled`.
void hidden_row_ui(const bool& enabled, bool& hidden_enabled, std::uint64_t& hidden_count_setting,
                   toolkit::Ui& ui);
// The "Hidden characters" check box and the count, which is disabled while the box is off.
void hidden_count_ui(bool& hidden_enabled, std::uint64_t& hidden_count_setting, toolkit::Ui& row);

// The shell filter's hover text in the current language, naming each filtered character.
std::string shell_filter_hover_text();

}  // namespace voran::ui
