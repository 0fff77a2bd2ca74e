// Dear ImGui bakes fonts at fixed pixel sizes. The atlas bakes one ImGui font per font id in use
// (a family at a size), merging the family's fonts in order so the first that has a character
// draws it, at the current pixels per point; it is rebuilt when a new id appears, the font set
// changes or the scale changes. Every id reads the fonts' bytes where they lie, never a copy.
#pragma once

#include <map>
#include <set>

#include "toolkit/fonts.h"

struct ImFontAtlas;
struct ImFont;

namespace voran::toolkit {

class FontAtlas {
 public:
  explicit FontAtlas(ImFontAtlas& atlas) : atlas_(atlas) {}

  void want(const FontId& id);
  // The font set changed: everything is baked again.
  void invalidate() { built_for_ppp_ = 0.0f; }
  bool needs_rebuild(float pixels_per_point) const;
  // Bakes every wanted font id; the pixels are premultiplied, ready for the renderer.
  void rebuild(const FontDefinitions& definitions, float pixels_per_point);
  // The baked font of the id, or the nearest size of its family, or any.
  ImFont* find(const FontId& id) const;

 private:
  ImFontAtlas& atlas_;
  std::set<FontId> wanted_{};
  std::map<FontId, ImFont*> baked_{};
  float built_for_ppp_ = 0.0f;
};

}  // namespace voran::toolkit
