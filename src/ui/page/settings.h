// The settings of the selected kind under the "settings" header: the rows, check boxes and notes
// of each kind in their order, and for passwords the sections "advanced" and, while the result
// holds hidden characters, "representation".
#pragma once

#include <string_view>

#include "toolkit/ui.h"
#include "ui/app.h"

namespace voran::ui {

inline constexpr std::string_view ADVANCED_SECTION_ID = "advanced";
inline constexpr std::string_view REPRESENTATION_SECTION_ID = "representation";
inline constexpr float PIN_NOTE_SIZE = 11.0f;
inline constexpr float TOKEN_NOTE_SIZE = 11.5f;

void settings_ui(App& app, toolkit::Ui& ui);

}  // namespace voran::ui
