// The top of the page: the word VORAN drawn in text, and the tagline under it.
#pragma once

#include <string_view>

#include "toolkit/ui.h"

namespace voran::ui {

// Seven rows of slanted letters with a three-dimensional outline; no trailing blanks and no line
// feed after the last row.
inline constexpr std::string_view BANNER =
    R"( __  __      _____       ____        ______      __  __)"
    "\n"
    R"(/\ \/\ \    /\  __`\    /\  _`\     /\  _  \    /\ \/\ \)"
    "\n"
    R"(\ \ \ \ \   \ \ \/\ \   \ \ \L\ \   \ \ \L\ \   \ \ `\\ \)"
    "\n"
    R"( \ \ \ \ \   \ \ \ \ \   \ \ ,  /    \ \  __ \   \ \ , ` \)"
    "\n"
    R"(  \ \ \_/ \   \ \ \_\ \   \ \ \\ \    \ \ \/\ \   \ \ \`\ \)"
    "\n"
    R"(   \ `\___/    \ \_____\   \ \_\ \_\   \ \_\ \_\   \ \_\ \_\)"
    "\n"
    R"(    `\/__/      \/_____/    \/_/\/_/    \/_/\/_/    \/_/\/_/)";

inline constexpr float BANNER_TEXT_SIZE = 9.5f;
// Every channel of the text colour, alpha included, is multiplied by this.
inline constexpr float BANNER_FADE = 0.65f;
inline constexpr float BANNER_EXTRA_HEIGHT = 2.0f;
inline constexpr float TAGLINE_TEXT_SIZE = 10.0f;

// Painted centred across the page, with room below it; not a label (no tooltip, no selection).
void banner(toolkit::Ui& ui);

// "passwords / tokens / keys" in the accent of the theme.
void tagline_ui(bool dark_theme, toolkit::Ui& ui);

}  // namespace voran::ui
