#include "ui/page/settings.h"

namespace voran::ui {

void settings_ui(App& /*app*/, toolkit::Ui& /*ui*/) {}

}  // namespace voran::ui
