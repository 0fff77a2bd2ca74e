// The language button: flip the language, keep the choice, say so in the new language.
#pragma once

#include "toolkit/repaint_requests.h"
#include "ui/app.h"

namespace voran::ui {

// The language changes for this run even when it cannot be stored; the status line says which.
void switch_language(App& app, toolkit::RepaintRequests& repaints);

}  // namespace voran::ui
