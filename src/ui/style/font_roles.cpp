/*
 * Builds the toolkit's font definitions from its defaults, registering the embedded font once per
 * role with that role's vertical offset. Each role also gets a named family. The body registration
 * is put first in the toolkit's own families. Every interface size is then preloaded so glyphs are
 * ready.
 */
#include "ui/style/font_roles.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "assets/cascadia_mono_light.h"

namespace voran::ui {

namespace {

struct FontRole {
  std::string_view family;
  std::string_view font_name;
  // Draws the characters lower by this fraction of the size (higher when negative).
  float y_offset_factor;
};

// Registered names are built from FONT_NAME_PREFIX plus the family. font_name is read only for the
// front entry, whose value must equal that built name.
constexpr std::array<FontRole, 4> FONT_ROLES{{
    {FAMILY_BODY, "cascadia-body", 0.15f},
    {FAMILY_BUTTON, "cascadia-button", -0.05f},
    {FAMILY_FIELD, "cascadia-field", 0.0f},
    {FAMILY_TITLE, "cascadia-title", -0.08f},
}};

// Every (family, size) the interface draws, so none is baked late.
constexpr float INTERFACE_SIZES[] = {9.5f, 10.0f, 10.5f, 11.0f, 11.5f, 12.0f, 13.0f, 16.0f};

}  // namespace

toolkit::FontDefinitions program_fonts() {
  using toolkit::FontFamily;
  toolkit::FontDefinitions definitions = toolkit::default_font_definitions();
  for (const FontRole& role : FONT_ROLES) {
    std::string name{FONT_NAME_PREFIX};
    name += role.family;
    definitions.font_data[name] = {.bytes = assets::CASCADIA_MONO_LIGHT,
                                   .face_index = 0,
                                   .scale = 1.0f,
                                   .y_offset_factor = role.y_offset_factor};
    std::vector<std::string> fonts{name};
    // The proportional list is read before it is changed below. Each role family therefore falls
    // back only to the toolkit's default fonts, not to the body registration.
    const std::vector<std::string>& proportional =
        definitions.families.at(FontFamily::proportional());
    fonts.insert(fonts.end(), proportional.begin(), proportional.end());
    definitions.families[family(role.family)] = std::move(fonts);
  }
  const std::string body{FONT_ROLES.front().font_name};
  for (const FontFamily& toolkit_family : {FontFamily::monospace(), FontFamily::proportional()}) {
    std::vector<std::string>& fonts = definitions.families.at(toolkit_family);
    // Prepending makes the body font, with its 0.15 offset, the first choice for default text in
    // both toolkit families.
    fonts.insert(fonts.begin(), body);
  }
  return definitions;
}

void install_fonts(toolkit::Context& context) {
  context.set_fonts(program_fonts());
  std::vector<toolkit::FontId> sizes;
  // Four families times eight sizes gives 32 preloaded font ids.
  for (const toolkit::FontFamily& font_family :
       {toolkit::FontFamily::proportional(), family(FAMILY_BUTTON), family(FAMILY_FIELD),
        family(FAMILY_TITLE)}) {
    for (const float size : INTERFACE_SIZES) {
      sizes.push_back({size, font_family});
    }
  }
  context.preload_fonts(sizes);
}

}  // namespace voran::ui
