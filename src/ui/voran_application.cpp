/*
 * Forwards the framework's two per-frame calls to the App record: logic runs the clipboard tick,
 * and ui builds the whole page.
 */
#include "ui/voran_application.h"

#include "ui/clipboard_tick.h"
#include "ui/frame/app_ui.h"

namespace voran::ui {

void VoranApplication::logic(toolkit::Context& context) {
  clipboard_tick(app_, context);
}

void VoranApplication::ui(toolkit::Context& context, toolkit::Ui& root) {
  app_ui(app_, root, context);
}

}  // namespace voran::ui
