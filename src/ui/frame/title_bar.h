// The program's own title bar: the drag area with the title, the language and theme buttons
// and the three window buttons.
#pragma once

#include "toolkit/context.h"
#include "toolkit/ui.h"
#include "ui/app.h"

namespace voran::ui {

inline constexpr float TITLE_BAR_HEIGHT = 34.0f;
inline constexpr float TITLE_TEXT_SIZE = 10.5f;
inline constexpr toolkit::Vec2 LANGUAGE_BUTTON_SIZE{34.0f, 32.0f};
inline constexpr toolkit::Vec2 THEME_BUTTON_SIZE{54.0f, 32.0f};
inline constexpr toolkit::Vec2 WINDOW_BUTTON_SIZE{34.0f, 32.0f};
inline constexpr float WINDOW_BUTTONS_WIDTH = 3 * WINDOW_BUTTON_SIZE.x;
inline constexpr float MIN_DRAG_AREA_WIDTH = 20.0f;

// The drag area's width for the row's available width.
inline float drag_area_width(float available) {
  return std::max(available - LANGUAGE_BUTTON_SIZE.x - THEME_BUTTON_SIZE.x - WINDOW_BUTTONS_WIDTH,
                  MIN_DRAG_AREA_WIDTH);
}

void title_bar_ui(App& app, toolkit::Ui& ui);

// Flips dark_theme and applies that theme.
void toggle_theme(App& app, toolkit::Context& context);

}  // namespace voran::ui
