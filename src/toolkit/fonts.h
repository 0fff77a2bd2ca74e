// The font set: named fonts over embedded data, and families, each an ordered list of font names
// in which a character is drawn with the first font that has it.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "toolkit/style.h"

namespace voran::toolkit {

struct FontData {
  // Never copied: the embedded bytes live for the whole process.
  std::span<const std::uint8_t> bytes{};
  int face_index = 0;
  // The size of the characters relative to the font size.
  float scale = 1.0f;
  // Draws the characters lower by this fraction of the font size (higher when negative).
  float y_offset_factor = 0.0f;

  friend bool operator==(const FontData& a, const FontData& b) {
    return a.bytes.data() == b.bytes.data() && a.bytes.size() == b.bytes.size() &&
           a.face_index == b.face_index && a.scale == b.scale &&
           a.y_offset_factor == b.y_offset_factor;
  }
};

struct FontDefinitions {
  std::map<std::string, FontData> font_data{};
  std::map<FontFamily, std::vector<std::string>> families{};
};

// The toolkit's default set: a monospace, a proportional, an emoji and an icon font, with the
// families proportional = proportional, emoji, icon and monospace = monospace, proportional,
// emoji, icon.
FontDefinitions default_font_definitions();

// Names of the default set's fonts.
inline constexpr std::string_view DEFAULT_MONOSPACE_FONT = "dejavu-sans-mono";
inline constexpr std::string_view DEFAULT_PROPORTIONAL_FONT = "dejavu-sans";
inline constexpr std::string_view DEFAULT_EMOJI_FONT = "emoji";
inline constexpr std::string_view DEFAULT_ICON_FONT = "icons";

}  // namespace voran::toolkit
