// The embedded Cascadia Mono Light, registered once per role under its own name with its own
// vertical offset, first in the toolkit's proportional and monospace families and in a family
// named after each role. The toolkit's default fonts only fill in characters it lacks.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/context.h"
#include "toolkit/fonts.h"

namespace voran::ui {

inline constexpr std::string_view FAMILY_BODY = "body";
inline constexpr std::string_view FAMILY_BUTTON = "button";
inline constexpr std::string_view FAMILY_FIELD = "field";
inline constexpr std::string_view FAMILY_TITLE = "title";

inline constexpr std::string_view FONT_NAME_PREFIX = "cascadia-";

struct FontRole {
  std::string_view family;
  std::string_view font_name;
  // Draws the characters lower by this fraction of the size (higher when negative).
  float y_offset_factor;
};

inline constexpr std::array<FontRole, 4> FONT_ROLES{{
    {FAMILY_BODY, "cascadia-body", 0.15f},
    {FAMILY_BUTTON, "cascadia-button", -0.05f},
    {FAMILY_FIELD, "cascadia-field", 0.0f},
    {FAMILY_TITLE, "cascadia-title", -0.08f},
}};

inline toolkit::FontFamily family(std::string_view name) {
  return toolkit::FontFamily::named(std::string{name});
}

// The program's font set: the toolkit's defaults with the four Cascadia registrations.
toolkit::FontDefinitions program_fonts();

// Hands the program's font set to the toolkit, with every size the interface draws ready.
void install_fonts(toolkit::Context& context);

}  // namespace voran::ui
