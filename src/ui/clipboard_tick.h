// The application's per-frame logic: the clipboard's clear schedule and what it tells the user.
#pragma once

#include "toolkit/repaint_requests.h"
#include "ui/app.h"

namespace voran::ui {

// Runs first in every frame, so a line it sets shows in the same frame.
void clipboard_tick(App& app, toolkit::RepaintRequests& repaints);

}  // namespace voran::ui
