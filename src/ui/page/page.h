// The page in the central panel: one column of at most PAGE_MAX_WIDTH, centred, scrolling in the
// area "main" with the thin floating bar, and the page drawn in it from top to bottom.
#pragma once

#include <string_view>

#include "toolkit/ui.h"
#include "ui/app.h"

namespace voran::ui {

inline constexpr float PAGE_MAX_WIDTH = 580.0f;
inline constexpr std::string_view PAGE_SCROLL_ID = "main";

// The height of "main": what is available, floored to whole device pixels.
float page_view_height(float available_height, float pixels_per_point);

// The content of the central panel.
void central_column_ui(App& app, toolkit::Ui& ui);
// The scroll area "main", its maximum height a whole number of device pixels.
void main_scroll_ui(App& app, toolkit::Ui& ui);

}  // namespace voran::ui
