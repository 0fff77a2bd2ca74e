// What "Create" and "Copy" do to the application record.
#pragma once

#include "clipboard/copy.h"
#include "toolkit/repaint_requests.h"
#include "ui/app.h"

namespace voran::ui {

// Makes a secret of the selected kind. A success becomes the current result, the newest history
// entry and the escaped form; a failure leaves no current result and an error line.
void create_secret(App& app);

// Copies the current result's text unless the parameters changed since it was made.
void copy_current(App& app, toolkit::RepaintRequests& repaints);

// The status line for a copy; after a success, a repaint request for when the clear is due.
void show_copy_result(App& app, toolkit::RepaintRequests& repaints, clipboard::CopyOutcome outcome);

}  // namespace voran::ui
