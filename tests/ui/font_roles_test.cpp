// The program's font set: Cascadia Mono Light four times with each role's offset, first in every
// family, the toolkit's defaults behind it in the orders the families need.
#include "ui/style/font_roles.h"

#include <gtest/gtest.h>

#include "assets/cascadia_mono_light.h"
#include "toolkit/fonts.h"

namespace voran::ui {
namespace {

using toolkit::FontFamily;

TEST(ProgramFonts, EachRoleRegistersTheOneEmbeddedCopyWithItsOffset) {
  const toolkit::FontDefinitions fonts = program_fonts();
  const std::pair<std::string_view, float> expected[] = {{"cascadia-body", 0.15f},
                                                         {"cascadia-button", -0.05f},
                                                         {"cascadia-field", 0.0f},
                                                         {"cascadia-title", -0.08f}};
  for (const auto& [name, offset] : expected) {
    const toolkit::FontData& data = fonts.font_data.at(std::string{name});
    // The same bytes, never a copy.
    EXPECT_EQ(data.bytes.data(), assets::CASCADIA_MONO_LIGHT.data()) << name;
    EXPECT_EQ(data.face_index, 0);
    EXPECT_EQ(data.scale, 1.0f);
    EXPECT_EQ(data.y_offset_factor, offset) << name;
  }
  // The four of the toolkit's default set stay, eight in all.
  EXPECT_EQ(fonts.font_data.size(), 8u);
}

TEST(ProgramFonts, FamiliesListCascadiaFirstThenTheDefaultChains) {
  const toolkit::FontDefinitions fonts = program_fonts();
  const std::string proportional{toolkit::DEFAULT_PROPORTIONAL_FONT};
  const std::string monospace{toolkit::DEFAULT_MONOSPACE_FONT};
  const std::string emoji{toolkit::DEFAULT_EMOJI_FONT};
  const std::string icons{toolkit::DEFAULT_ICON_FONT};
  const std::map<FontFamily, std::vector<std::string>> expected{
      {FontFamily::proportional(), {"cascadia-body", proportional, emoji, icons}},
      {FontFamily::monospace(), {"cascadia-body", monospace, proportional, emoji, icons}},
      {family(FAMILY_BODY), {"cascadia-body", proportional, emoji, icons}},
      {family(FAMILY_BUTTON), {"cascadia-button", proportional, emoji, icons}},
      {family(FAMILY_FIELD), {"cascadia-field", proportional, emoji, icons}},
      {family(FAMILY_TITLE), {"cascadia-title", proportional, emoji, icons}},
  };
  EXPECT_EQ(fonts.families, expected);
  EXPECT_EQ(fonts.families.at(family(FAMILY_BODY)), fonts.families.at(FontFamily::proportional()));
}

}  // namespace
}  // namespace voran::ui
