#include "framework/gl_version.h"

#include <charconv>

namespace voran::framework {

namespace {

// Reads the decimal number at the start of `text` and moves past it.
std::optional<int> take_number(std::string_view& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || value < 0) {
    return std::nullopt;
  }
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

}  // namespace

std::optional<GlVersion> parse_gl_version(std::string_view reported) {
  // from_chars takes no sign or space of its own accord, but a leading '-' would be read.
  if (reported.empty() || reported.front() < '0' || reported.front() > '9') {
    return std::nullopt;
  }
  const std::optional<int> major = take_number(reported);
  if (!major.has_value() || reported.empty() || reported.front() != '.') {
    return std::nullopt;
  }
  reported.remove_prefix(1);
  if (reported.empty() || reported.front() < '0' || reported.front() > '9') {
    return std::nullopt;
  }
  const std::optional<int> minor = take_number(reported);
  if (!minor.has_value()) {
    return std::nullopt;
  }
  // What follows is a release number or a space and the vendor's text.
  if (!reported.empty() && reported.front() != '.' && reported.front() != ' ') {
    return std::nullopt;
  }
  return GlVersion{*major, *minor};
}

std::string_view glsl_version_line(GlVersion version) {
  return version >= GlVersion{3, 0} ? "#version 130" : "#version 120";
}

}  // namespace voran::framework
