#include "ui/page/history.h"

namespace voran::ui {

void history_section_ui(App& /*app*/, float& /*view_bottom*/, toolkit::Ui& /*ui*/) {}

}  // namespace voran::ui
