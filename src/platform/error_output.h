// The one line a failed run writes to standard error.
#pragma once

#include <string_view>

namespace voran::platform {

// Writes `line` and a line break to standard error and flushes it. A Windows program of the GUI
// subsystem started from a console without redirection has no standard error of its own; it
// writes to the console it was started from.
void write_error_line(std::string_view line);

}  // namespace voran::platform
