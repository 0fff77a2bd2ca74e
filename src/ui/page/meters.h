// Two painted rules of the page: the strength meter under the result information, and the dashed
// rule between the actions and the settings.
#pragma once

#include "generator/generated_secret.h"
#include "toolkit/color.h"
#include "toolkit/ui.h"

namespace voran::ui {

// Below this the meter fill is in the warning colour.
inline constexpr double STRENGTH_WARN_BITS = 60.0;
// The fill reaches the whole width here.
inline constexpr double STRENGTH_FULL_SCALE_BITS = 256.0;
inline constexpr float STRENGTH_METER_HEIGHT = 2.0f;
inline constexpr float DASHED_RULE_HEIGHT = 1.0f;
inline constexpr float DASH_LENGTH = 4.0f;
inline constexpr float DASH_PERIOD = 7.0f;

// A track across the page with a fill for the result's entropy.
void strength_meter(toolkit::Ui& ui, const generator::GeneratedSecret& result,
                    toolkit::Color32 accent);

// Dashes of 4 points with gaps of 3 across the page, the last one cut at the right edge.
void dashed_rule(toolkit::Ui& ui);

}  // namespace voran::ui
