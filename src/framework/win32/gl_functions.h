// The OpenGL functions Dear ImGui's renderer calls, loaded for the current context.
#pragma once

#include <expected>
#include <string>

namespace voran::framework::win32 {

// Loads them; the name of the first one the driver lacks (a 2.x driver without vertex array
// objects, say) when it cannot go ahead.
std::expected<void, std::string> load_gl_functions();

}  // namespace voran::framework::win32
