// Reading the OpenGL version a driver reports, and what the renderer makes of it: whether it is
// new enough, and which GLSL dialect its shaders are written in.
#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace voran::framework {

struct GlVersion {
  int major = 0;
  int minor = 0;

  friend auto operator<=>(const GlVersion&, const GlVersion&) = default;
};

// The oldest OpenGL the renderer runs on.
inline constexpr GlVersion MINIMUM_GL_VERSION{2, 1};

// The version at the start of a desktop GL_VERSION string ("<major>.<minor>[.<release>] <vendor
// text>"); none for anything else, OpenGL ES included.
std::optional<GlVersion> parse_gl_version(std::string_view reported);

// The first line of the renderer's shaders for a context of `version` (at least the minimum):
// GLSL 1.20 for OpenGL 2.x, 1.30 from 3.0 on, which a compatibility context always accepts.
std::string_view glsl_version_line(GlVersion version);

}  // namespace voran::framework
