// The content of the result box: the noise mask while the value is masked, otherwise the value
// (or "not created") in a small scroll area.
#pragma once

#include <string_view>

#include "toolkit/ui.h"
#include "ui/app.h"

namespace voran::ui {

inline constexpr float RESULT_MIN_HEIGHT = 34.0f;
inline constexpr std::string_view SECRET_SCROLL_ID = "secret";
inline constexpr float SECRET_SCROLL_MAX_HEIGHT = 84.0f;
inline constexpr float SECRET_TEXT_SIZE = 13.0f;

void result_view_ui(App& app, toolkit::Ui& ui);

}  // namespace voran::ui
