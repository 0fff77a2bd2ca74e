// The embedded Cascadia Mono Light, registered once per role under its own name with its own
// vertical offset, first in the toolkit's proportional and monospace families and in a family
// named after each role. The toolkit's default fonts only fill in characters it lacks.
#pragma once

#include <string_view>

#include "toolkit/context.h"
#include "toolkit/fonts.h"

namespace voran::ui {

inline constexpr std::string_view FAMILY_BODY = "body";
inline constexpr std::string_view FAMILY_BUTTON = "button";
inline constexpr std::string_view FAMILY_FIELD = "field";
inline constexpr std::string_view FAMILY_TITLE = "title";

inline constexpr std::string_view FONT_NAME_PREFIX = "cascadia-";

inline toolkit::FontFamily family(std::string_view name) {
  return toolkit::FontFamily::named(std::string{name});
}

// The program's font set: the toolkit's defaults with the four Cascadia registrations.
toolkit::FontDefinitions program_fonts();

// Hands the program's font set to the toolkit, with every size the interface draws ready.
void install_fonts(toolkit::Context& context);

}  // namespace voran::ui
