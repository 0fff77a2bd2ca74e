// The controls around the result box: the kind buttons above it, the heading with the show/hide
// toggle, the information row under it and the two action buttons. Each acts on the App record
// in the frame in which it is used, so what is drawn after it already sees the change.
#pragma once

#include <cstdint>

#include "generator/generated_secret.h"
#include "toolkit/color.h"
#include "toolkit/ui.h"
#include "ui/app.h"
#include "ui/texts.h"

namespace voran::ui {

enum class StrengthLevel : std::uint8_t { VeryWeak, Weak, Medium, Good, Strong, VeryStrong };

// By strict comparison with 40, 60, 80, 100 and 120 bits, whatever the unit.
StrengthLevel strength_level(double entropy_bits);

inline constexpr float KIND_BUTTON_TEXT_SIZE = 11.0f;
inline constexpr float KIND_BUTTON_HEIGHT = 28.0f;
inline constexpr float ACTION_BUTTON_TEXT_SIZE = 11.5f;
inline constexpr float ACTION_BUTTON_HEIGHT = 32.0f;
inline constexpr float INFO_TEXT_SIZE = 11.0f;

// The five kind buttons, each `bw` wide; another kind creates its secret at once.
void kind_selector_ui(App& app, float bw, toolkit::Ui& row);

// "› result" (or "› result / previous settings") and the toggle at the row's right end.
void result_heading_ui(bool& value_hidden, bool params_changed, toolkit::Ui& row);

// Kind and length, entropy, strength.
void result_info_ui(const generator::GeneratedSecret& result, toolkit::Color32 accent,
                    toolkit::Ui& row);

// "↻ Create" and "Copy", side by side.
void action_buttons_ui(toolkit::Color32 accent, App& app, toolkit::Ui& row);

}  // namespace voran::ui
