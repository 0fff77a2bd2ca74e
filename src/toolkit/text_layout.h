// Laying texts out: one or more runs (each with its font and colour), wrapped at a width or
// kept on one line and cut with "…", as a block the painter draws.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/geometry.h"
#include "toolkit/style.h"

struct ImFont;

namespace voran::toolkit {

class Context;

inline constexpr std::string_view ELLIPSIS = "\u2026";

struct TextRun {
  std::string text{};
  FontId font{};
  Color32 color{};
};

struct LayoutJob {
  std::vector<TextRun> runs{};
  // Wrap at this width; none keeps each line whole.
  std::optional<float> wrap_width{};
  // With a width and one row: cut the text to the width and end it with "…".
  bool elide = false;
};

// One laid-out piece: a run's text on one row.
struct PlacedText {
  std::string text{};
  ImFont* font = nullptr;
  float size = 0.0f;
  Color32 color{};
  // Relative to the block's top-left corner.
  Vec2 position{};
  Vec2 extent{};
};

struct Galley {
  std::vector<PlacedText> pieces{};
  Vec2 size{};
  bool elided = false;
  // All runs' text, as given.
  std::string text{};
};

Galley layout_text(Context& context, const LayoutJob& job);

// The size of a laid-out block's bounding rectangle.
inline Vec2 rect_size(const Galley& galley) {
  return galley.size;
}

}  // namespace voran::toolkit
