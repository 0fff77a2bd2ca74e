// The two themes: the toolkit's style filled from the palette and a few fixed measures. Flat and
// square: no corner radius, no shadow, no growth on hover, 1-point borders, buttons without a
// fill of their own, every text in the embedded monospaced font.
#pragma once

#include "toolkit/context.h"
#include "toolkit/style.h"

namespace voran::ui {

// Installs the theme of the mode in both of the toolkit's style slots and prefers that mode.
void apply_theme(toolkit::Context& context, bool dark);

// Writes the style of the mode into `style`.
void apply_style(bool dark, toolkit::Style& style);

}  // namespace voran::ui
