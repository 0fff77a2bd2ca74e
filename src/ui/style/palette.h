// The ten colour roles of each theme. The program keeps them nowhere else: apply_style writes
// them into the toolkit's style, and the page picks the accent from dark_theme itself.
#pragma once

#include "toolkit/color.h"

namespace voran::ui {

struct Palette {
  toolkit::Color32 accent;
  toolkit::Color32 window_fill;
  toolkit::Color32 panel_fill;
  toolkit::Color32 field_fill;
  toolkit::Color32 border;
  toolkit::Color32 hover_border;
  toolkit::Color32 muted_text;
  toolkit::Color32 strong_text;
  toolkit::Color32 warning_text;
  toolkit::Color32 error_text;
};

using toolkit::Color32;

inline constexpr Palette DARK_PALETTE{
    .accent = Color32::from_hex(0x5FB3BA),
    .window_fill = Color32::from_hex(0x0E0E11),
    .panel_fill = Color32::from_hex(0x0B0B0E),
    .field_fill = Color32::from_hex(0x111114),
    .border = Color32::from_hex(0x1E1E24),
    .hover_border = Color32::from_hex(0x33333C),
    .muted_text = Color32::from_hex(0x83838C),
    .strong_text = Color32::from_hex(0xD6D6DA),
    .warning_text = Color32::from_hex(0xE0B34D),
    .error_text = Color32::from_hex(0xE0655C),
};

inline constexpr Palette LIGHT_PALETTE{
    .accent = Color32::from_hex(0x006874),
    .window_fill = Color32::from_hex(0xFFFFFF),
    .panel_fill = Color32::from_hex(0xF3F3F1),
    .field_fill = Color32::from_hex(0xFBFBFA),
    .border = Color32::from_hex(0xDADAD6),
    .hover_border = Color32::from_hex(0xB5B5B0),
    .muted_text = Color32::from_hex(0x5C5C62),
    .strong_text = Color32::from_hex(0x1C1C1E),
    .warning_text = Color32::from_hex(0x9A6700),
    .error_text = Color32::from_hex(0xB1202D),
};

inline constexpr const Palette& palette(bool dark) {
  return dark ? DARK_PALETTE : LIGHT_PALETTE;
}

// The accent of the page's own controls, chosen by the theme in force.
inline constexpr Color32 accent(bool dark_theme) {
  return palette(dark_theme).accent;
}

// The selection fill: the accent at alpha 45 of 255, premultiplied.
inline constexpr std::uint8_t SELECTION_ALPHA = 45;

}  // namespace voran::ui
