// The one way the process writes to standard error: a failed run's line and every fatal-error
// report take it, so none of them can go where the other would not.
#pragma once

#include <initializer_list>
#include <string_view>

namespace voran::platform {

// Writes the parts, then a line break, to standard error at once. It allocates nothing, so a
// report of a broken invariant can use it. A Windows program of the GUI subsystem started from a
// console without redirection has no standard error of its own; it writes to the console it was
// started from.
void write_error_line(std::initializer_list<std::string_view> parts);

}  // namespace voran::platform
