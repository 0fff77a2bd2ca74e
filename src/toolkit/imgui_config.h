// Our build configuration of Dear ImGui (its IMGUI_USER_CONFIG).
#pragma once

// Only current names; nothing of ours may lean on deprecated ones.
#define IMGUI_DISABLE_OBSOLETE_FUNCTIONS
#define IMGUI_DISABLE_OBSOLETE_KEYIO

// A programming error in the use of ImGui ends the process, like any other.
namespace voran::platform {
[[noreturn]] void imgui_assert_failed(const char* expression, const char* file, int line);
}
#define IM_ASSERT(expression)                                                  \
  do {                                                                         \
    if (!(expression)) {                                                       \
      ::voran::platform::imgui_assert_failed(#expression, __FILE__, __LINE__); \
    }                                                                          \
  } while (false)
