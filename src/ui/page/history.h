// The session history section of the page and what its list asks the page to do.
#pragma once

#include "toolkit/ui.h"
#include "ui/app.h"

namespace voran::ui {

// The section "Session / {}" and the one action of its list, carried out in the same frame.
void history_section_ui(App& app, float view_bottom, toolkit::Ui& ui);

}  // namespace voran::ui
