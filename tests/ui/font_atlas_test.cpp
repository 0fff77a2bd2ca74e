// The atlas baked for the program's fonts: every font it takes in reads the embedded bytes in
// place, however many (family, size) pairs share them and across rebuilds, and the glyphs it bakes
// from them still carry ink in the texture made of it. The atlas keeps its pixels only until
// that texture is made, and bakes them again for a new scale or size.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "assets/cascadia_mono_light.h"
#include "assets/emoji_font.h"
#include "assets/icon_font.h"
#include "assets/monospace_font.h"
#include "assets/proportional_font.h"
#include "framework/headless/headless_runner.h"
#include "ui/style/font_roles.h"

namespace voran::ui {
namespace {

using toolkit::FontFamily;
using toolkit::FontId;

constexpr std::span<const std::uint8_t> EMBEDDED_FONTS[] = {
    assets::CASCADIA_MONO_LIGHT, assets::PROPORTIONAL_FONT, assets::MONOSPACE_FONT,
    assets::EMOJI_FONT, assets::ICON_FONT};

constexpr ImWchar LATIN_CAPITAL_A = 0x0041;
constexpr ImWchar CYRILLIC_CAPITAL_ZHE = 0x0416;
// The arrow of "Create", which the fallback fonts draw.
constexpr ImWchar CLOCKWISE_OPEN_CIRCLE_ARROW = 0x21BB;

bool is_embedded(const ImFontConfig& input) {
  for (const std::span<const std::uint8_t> font : EMBEDDED_FONTS) {
    if (input.FontData == font.data() && input.FontDataSize == static_cast<int>(font.size())) {
      return true;
    }
  }
  return false;
}

// The texture's coverage over the glyph's rectangle: zero when nothing was rasterised there.
unsigned ink(const framework::HeadlessFontTexture& texture, const ImFontGlyph& glyph) {
  const int left = static_cast<int>(glyph.U0 * static_cast<float>(texture.width));
  const int right = static_cast<int>(glyph.U1 * static_cast<float>(texture.width));
  const int top = static_cast<int>(glyph.V0 * static_cast<float>(texture.height));
  const int bottom = static_cast<int>(glyph.V1 * static_cast<float>(texture.height));
  unsigned sum = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      sum += texture.pixels[static_cast<std::size_t>(y * texture.width + x)];
    }
  }
  return sum;
}

struct Build {
  const char* name;
  float pixels_per_point;
  // A size no text of the interface uses, asked for in the frame before, so the atlas is baked
  // again for it.
  float new_size = 0.0f;
};

TEST(ProgramFontAtlas, ReadsTheEmbeddedFontsInPlaceAndStillDraws) {
  framework::HeadlessRunner runner;
  install_fonts(runner.context());
  const FontFamily families[] = {FontFamily::proportional(), family(FAMILY_BUTTON),
                                 family(FAMILY_FIELD), family(FAMILY_TITLE)};
  const Build builds[] = {
      {.name = "first", .pixels_per_point = 1.0f},
      {.name = "another scale", .pixels_per_point = 1.5f},
      {.name = "a new size", .pixels_per_point = 1.5f, .new_size = 23.0f},
  };
  for (const Build& build : builds) {
    SCOPED_TRACE(build.name);
    runner.set_pixels_per_point(build.pixels_per_point);
    if (build.new_size > 0.0f) {
      runner.frame_with([&](toolkit::Ui& ui) {
        ui.ctx().font({build.new_size, FontFamily::proportional()});
      });
    }
    ImFontAtlas* atlas = nullptr;
    std::vector<ImFont*> fonts;
    const toolkit::FrameOutput& output = runner.frame_with([&](toolkit::Ui& ui) {
      atlas = ImGui::GetIO().Fonts;
      for (const FontFamily& font_family : families) {
        fonts.push_back(ui.ctx().font({12.0f, font_family}));
      }
      if (build.new_size > 0.0f) {
        fonts.push_back(ui.ctx().font({build.new_size, FontFamily::proportional()}));
      }
    });
    ASSERT_TRUE(output.font_texture_changed);
    ASSERT_NE(atlas, nullptr);

    // The program asks for many (family, size) pairs over five files: one copy of a file each
    // would cost megabytes.
    ASSERT_GT(atlas->ConfigData.Size, 5 * 4);
    int copies = 0;
    int owned = 0;
    for (const ImFontConfig& input : atlas->ConfigData) {
      copies += is_embedded(input) ? 0 : 1;
      // Owned data is freed when the atlas is cleared: never the embedded bytes.
      owned += input.FontDataOwnedByAtlas ? 1 : 0;
    }
    EXPECT_EQ(copies, 0) << "of " << atlas->ConfigData.Size << " input fonts";
    EXPECT_EQ(owned, 0) << "of " << atlas->ConfigData.Size << " input fonts";

    const framework::HeadlessFontTexture& texture = runner.font_texture();
    ASSERT_EQ(texture.pixels.size(), static_cast<std::size_t>(texture.width * texture.height));
    for (std::size_t index = 0; index < fonts.size(); ++index) {
      SCOPED_TRACE("font " + std::to_string(index));
      for (const ImWchar character :
           {LATIN_CAPITAL_A, CYRILLIC_CAPITAL_ZHE, CLOCKWISE_OPEN_CIRCLE_ARROW}) {
        const ImFontGlyph* glyph = fonts[index]->FindGlyphNoFallback(character);
        ASSERT_NE(glyph, nullptr) << "U+" << std::hex << character;
        EXPECT_TRUE(glyph->Visible) << "U+" << std::hex << character;
        EXPECT_GT(ink(texture, *glyph), 0u) << "U+" << std::hex << character;
      }
    }
  }
}

struct Step {
  const char* name;
  float pixels_per_point;
  // A size no text of the interface uses, asked for in the frame before.
  float new_size = 0.0f;
  // How many times the atlas has been uploaded after the step's frame.
  int uploads;
};

// What the renderer keeps is its texture: one byte a pixel, made once per bake, after which the
// atlas holds no pixels (no coverage, no RGBA copy) until a new scale or size bakes them again.
TEST(ProgramFontAtlas, KeepsItsPixelsOnlyUntilTheTextureIsMade) {
  framework::HeadlessRunner runner;
  install_fonts(runner.context());
  const Step steps[] = {
      {.name = "first frame", .pixels_per_point = 1.0f, .uploads = 1},
      {.name = "nothing new", .pixels_per_point = 1.0f, .uploads = 1},
      {.name = "another scale", .pixels_per_point = 1.25f, .uploads = 2},
      {.name = "nothing new again", .pixels_per_point = 1.25f, .uploads = 2},
      {.name = "a new size", .pixels_per_point = 1.25f, .new_size = 23.0f, .uploads = 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    runner.set_pixels_per_point(step.pixels_per_point);
    if (step.new_size > 0.0f) {
      runner.frame_with([&](toolkit::Ui& ui) {
        ui.ctx().font({step.new_size, FontFamily::proportional()});
      });
    }
    runner.frame_with([](toolkit::Ui& ui) { ui.ctx().font({12.0f, FontFamily::proportional()}); });

    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const framework::HeadlessFontTexture& texture = runner.font_texture();
    EXPECT_EQ(texture.uploads, step.uploads);
    EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
    EXPECT_EQ(atlas.TexPixelsRGBA32, nullptr);
    // The texture is the atlas as baked, one byte a pixel, and the draw commands name it.
    EXPECT_EQ(texture.width, atlas.TexWidth);
    EXPECT_EQ(texture.height, atlas.TexHeight);
    EXPECT_EQ(texture.pixels.size(), static_cast<std::size_t>(atlas.TexWidth * atlas.TexHeight));
    EXPECT_EQ(atlas.TexID, static_cast<const void*>(&texture));
    EXPECT_TRUE(atlas.IsBuilt());
  }
}

}  // namespace
}  // namespace voran::ui
