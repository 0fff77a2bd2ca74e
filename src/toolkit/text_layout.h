// Laying texts out: one or more runs (each with its font and colour), wrapped at a width or kept on
// one line and cut with "…", as a block the painter draws. The block borrows the runs' texts: its
// pieces are views into them (and into the ellipsis), so laying out a secret copies none of it. The
// texts must outlive the block, which lives for the frame at most.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/geometry.h"
#include "toolkit/style.h"

struct ImFont;

namespace voran::toolkit {

class Context;

inline constexpr std::string_view ELLIPSIS = "\u2026";

struct TextRun {
  std::string_view text{};
  FontId font{};
  Color32 color{};
};

struct LayoutJob {
  std::vector<TextRun> runs{};
  // Wrap at this width; none keeps each line whole.
  std::optional<float> wrap_width{};
  // With a width: one row, cut to the width and ended with "…".
  bool elide = false;
};

// One laid-out piece: part of a run's text (or the ellipsis) on one row.
struct PlacedText {
  std::string_view text{};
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
};

Galley layout_text(Context& context, const LayoutJob& job);

// The size of a laid-out block's bounding rectangle.
inline Vec2 rect_size(const Galley& galley) {
  return galley.size;
}

// Every piece's text in order, as drawn (for records and tests: it copies).
std::string shown_text(const Galley& galley);

}  // namespace voran::toolkit
