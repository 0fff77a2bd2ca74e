// Dear ImGui bakes fonts at fixed pixel sizes. The atlas bakes one ImGui font per font id in use
// (a family at a size), merging the family's fonts in order so the first that has a character
// draws it, at the current pixels per point; it is rebuilt when a new id appears, the font set
// changes or the scale changes. Every id reads the fonts' bytes where they lie, never a copy.
// The baked pixels live only until the renderer has made its texture of them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>

#include <imgui.h>

#include "toolkit/fonts.h"

namespace voran::toolkit {

// The baked glyphs as the renderer uploads them: one byte of coverage a pixel, row by row. The
// glyphs are white, so in premultiplied alpha every channel of a texel is its coverage.
struct FontCoverage {
  std::span<const std::uint8_t> pixels{};
  int width = 0;
  int height = 0;
};

class FontAtlas {
 public:
  explicit FontAtlas(ImFontAtlas& atlas) : atlas_(atlas) {}

  void want(const FontId& id);
  // The font set changed: everything is baked again.
  void invalidate() { built_for_ppp_ = 0.0f; }
  bool needs_rebuild(float pixels_per_point) const;
  // Bakes every wanted font id, and keeps the pixels for the renderer.
  void rebuild(const FontDefinitions& definitions, float pixels_per_point);
  // The pixels of the last rebuild, while the renderer has not made its texture of them.
  std::optional<FontCoverage> coverage() const;
  // The renderer made its texture of the coverage: draw commands name `texture` from now on, and
  // the pixels are freed until the next rebuild bakes them again.
  void texture_made(ImTextureID texture);
  // The baked font of the id, or the nearest size of its family, or any.
  ImFont* find(const FontId& id) const;

 private:
  ImFontAtlas& atlas_;
  std::set<FontId> wanted_{};
  std::map<FontId, ImFont*> baked_{};
  float built_for_ppp_ = 0.0f;
};

}  // namespace voran::toolkit
