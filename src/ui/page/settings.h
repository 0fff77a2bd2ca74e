// The settings of the selected kind under the "settings" header.
#pragma once

#include "toolkit/ui.h"
#include "ui/app.h"

namespace voran::ui {

void settings_ui(App& app, toolkit::Ui& ui);

}  // namespace voran::ui
