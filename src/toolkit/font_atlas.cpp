#include "toolkit/font_atlas.h"

#include <cmath>

#include <imgui.h>

#include "platform/fail_fast.h"

namespace voran::toolkit {

namespace {

// The characters the interface draws, and no more, since every range is baked once per font id:
// secrets are ASCII (with zero-width characters when hidden ones are asked for), the texts add
// Latin-1, Russian, typographic punctuation and a few arrows, operators, box, block and
// geometric symbols.
constexpr ImWchar GLYPH_RANGES[] = {
    0x0020, 0x007E,  // Basic Latin
    0x00A0, 0x00FF,  // Latin-1
    0x0400, 0x045F,  // Russian
    0x200B, 0x200D,  // zero-width space, non-joiner, joiner
    0x2010, 0x2027,  // dashes, quotes, bullet, ellipsis
    0x2030, 0x203A,  // per mille, primes, angle quotes
    0x2190, 0x2199,  // arrows
    0x21BB, 0x21BB,  // the clockwise open circle arrow of "Create"
    0x2212, 0x2212,  // minus
    0x2248, 0x2248,  // almost equal
    0x2260, 0x2265,  // not equal, less or greater than or equal
    0x2500, 0x2502,  // box drawing lines
    0x2580, 0x259F,  // block elements and shades
    0x25A0, 0x25A1,  // squares
    0x25CF, 0x25CF,  // black circle
    0,
};

}  // namespace

void FontAtlas::want(const FontId& id) {
  if (wanted_.insert(id).second) {
    built_for_ppp_ = 0.0f;
  }
}

bool FontAtlas::needs_rebuild(float pixels_per_point) const {
  return built_for_ppp_ != pixels_per_point;
}

void FontAtlas::rebuild(const FontDefinitions& definitions, float pixels_per_point) {
  atlas_.Clear();
  baked_.clear();
  for (const FontId& id : wanted_) {
    const auto family = definitions.families.find(id.family);
    if (family == definitions.families.end() || family->second.empty()) {
      continue;
    }
    ImFont* font = nullptr;
    for (const std::string& name : family->second) {
      const auto data = definitions.font_data.find(name);
      platform::check(data != definitions.font_data.end(), "font family names an unknown font");
      ImFontConfig config;
      // The embedded bytes are only read, by the rasteriser. Handed in as the atlas's own, they
      // are kept by reference rather than copied once per id.
      config.FontData = const_cast<std::uint8_t*>(data->second.bytes.data());
      config.FontDataSize = static_cast<int>(data->second.bytes.size());
      config.FontDataOwnedByAtlas = true;
      config.FontNo = data->second.face_index;
      config.SizePixels = id.size * pixels_per_point * data->second.scale;
      config.GlyphOffset.y = std::round(data->second.y_offset_factor * id.size * pixels_per_point);
      // Glyphs are drawn at whole pixels of the baked size; oversampling would only grow the
      // atlas and the start-up.
      config.OversampleH = 1;
      config.OversampleV = 1;
      config.PixelSnapH = true;
      config.MergeMode = font != nullptr;
      config.GlyphRanges = GLYPH_RANGES;
      ImFont* added = atlas_.AddFont(&config);
      // ...and taken back at once, so that clearing the atlas never frees them.
      atlas_.ConfigData.back().FontDataOwnedByAtlas = false;
      if (font == nullptr) {
        font = added;
      }
    }
    baked_[id] = font;
  }
  if (baked_.empty()) {
    ImFontConfig config;
    config.SizePixels = 13.0f * pixels_per_point;
    baked_[FontId{}] = atlas_.AddFontDefault(&config);
  }
  platform::check(atlas_.Build(), "the font atlas could not be built");
  for (auto& [id, font] : baked_) {
    // Lay out in points while the glyphs stay sharp at the device's pixels.
    font->Scale = 1.0f / pixels_per_point;
  }
  built_for_ppp_ = pixels_per_point;
}

std::optional<FontCoverage> FontAtlas::coverage() const {
  if (atlas_.TexPixelsAlpha8 == nullptr) {
    return std::nullopt;
  }
  const std::size_t count =
      static_cast<std::size_t>(atlas_.TexWidth) * static_cast<std::size_t>(atlas_.TexHeight);
  return FontCoverage{.pixels = {atlas_.TexPixelsAlpha8, count},
                      .width = atlas_.TexWidth,
                      .height = atlas_.TexHeight};
}

void FontAtlas::texture_made(ImTextureID texture) {
  atlas_.SetTexID(texture);
  // Only the texture is drawn from; the glyphs' places in it are kept. Nothing asks the atlas for
  // its pixels again (that would bake it anew) before the next rebuild.
  atlas_.ClearTexData();
}

ImFont* FontAtlas::find(const FontId& id) const {
  if (const auto exact = baked_.find(id); exact != baked_.end()) {
    return exact->second;
  }
  ImFont* nearest = nullptr;
  float best = 1e9f;
  for (const auto& [baked_id, font] : baked_) {
    const float distance =
        std::abs(baked_id.size - id.size) + (baked_id.family == id.family ? 0.0f : 1000.0f);
    if (distance < best) {
      best = distance;
      nearest = font;
    }
  }
  platform::check(nearest != nullptr, "no font is baked");
  return nearest;
}

}  // namespace voran::toolkit
