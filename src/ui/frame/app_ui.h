// The application's per-frame interface: the shortcuts, then the title bar, the footer and the
// page, a repaint when the status line changed after the footer was drawn, and the resize band.
#pragma once

#include "toolkit/context.h"
#include "toolkit/ui.h"
#include "ui/app.h"

namespace voran::ui {

void app_ui(App& app, toolkit::Ui& root, toolkit::Context& context);

}  // namespace voran::ui
