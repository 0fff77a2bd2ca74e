// Boxes and axis-aligned strokes on the device pixel grid: wherever the layout puts a box, the
// painter's vertices lie on whole pixels at full strength with no antialiased fringe, each stroke
// covers whole pixels of its own, and the frame record keeps the layout's own rectangles.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "support/case_name.h"
#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

// Each shape has its own colour so that drawn_in can pick out its vertices by RGB.
constexpr Color32 FILL = Color32::from_rgb(10, 20, 30);
constexpr Color32 BORDER = Color32::from_rgb(200, 0, 0);
constexpr Color32 ACROSS = Color32::from_rgb(0, 200, 0);
constexpr Color32 DOWN = Color32::from_rgb(0, 0, 200);
constexpr Color32 RESERVED = Color32::from_rgb(200, 200, 0);

// Fractions of a point as the kind row's width formula gives them, none near half a pixel.
constexpr Rect BOX{{10.3f, 20.7f}, {57.45f, 44.2f}};
constexpr Rect RESERVED_BOX{{80.6f, 12.35f}, {120.15f, 30.8f}};
// Same y at both ends: a horizontal stroke.
constexpr Vec2 ACROSS_FROM{12.2f, 60.35f};
constexpr Vec2 ACROSS_TO{50.6f, 60.35f};
// Same x at both ends: a vertical stroke.
constexpr Vec2 DOWN_FROM{70.45f, 11.1f};
constexpr Vec2 DOWN_TO{70.45f, 40.8f};

struct Scale {
  std::string_view name;
  float pixels_per_point = 1.0f;
  // A 1-point stroke at this scale.
  int stroke_pixels = 1;
};

// At 1.5 pixels per point, a 1-point stroke is expected to be 2 whole pixels, not 1.5.
constexpr std::array<Scale, 3> SCALES{{
    {.name = "OnePixelPerPoint", .pixels_per_point = 1.0f, .stroke_pixels = 1},
    {.name = "OneAndAHalf", .pixels_per_point = 1.5f, .stroke_pixels = 2},
    {.name = "Two", .pixels_per_point = 2.0f, .stroke_pixels = 2},
}};

void PrintTo(const Scale& scale, std::ostream* out) {
  *out << scale.pixels_per_point << " px/pt";
}

// Half-open, in pixels.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

using Pixel = std::pair<int, int>;

// Adds every pixel of the half-open box; a box with right <= left or bottom <= top adds none.
void add_pixels(std::set<Pixel>& pixels, PixelBox box) {
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      pixels.insert({x, y});
    }
  }
}

// What the frame drew in one colour (any alpha: an antialiased fringe fades it out).
struct Drawn {
  std::vector<ImDrawVert> vertices;
  std::vector<std::array<ImVec2, 3>> triangles;
};

// Compares only the colour channels, so that faded fringe vertices of a shape still match it.
bool same_rgb(ImU32 packed, Color32 colour) {
  return (packed & ~IM_COL32_A_MASK) == (to_imgui(colour) & ~IM_COL32_A_MASK);
}

// Gathers, across every draw list, the vertices of `colour` and, through the index buffers, the
// triangles whose first vertex has that colour.
Drawn drawn_in(const FrameOutput& output, Color32 colour) {
  Drawn drawn;
  for (int index = 0; index < output.draw_data->CmdListsCount; ++index) {
    const ImDrawList& list = *output.draw_data->CmdLists[index];
    for (const ImDrawVert& vertex : list.VtxBuffer) {
      if (same_rgb(vertex.col, colour)) {
        drawn.vertices.push_back(vertex);
      }
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
      // Steps through whole triples of indices; a trailing partial triple is skipped.
      for (unsigned corner = 0; corner + 3 <= command.ElemCount; corner += 3) {
        const auto vertex = [&](unsigned k) -> const ImDrawVert& {
          // Resolves a corner as the vertex at VtxOffset plus the index at IdxOffset + corner + k.
          return list.VtxBuffer[static_cast<int>(
              command.VtxOffset +
              list.IdxBuffer[static_cast<int>(command.IdxOffset + corner + k)])];
        };
        // A triangle is assigned to a colour by its first vertex only.
        if (same_rgb(vertex(0).col, colour)) {
          drawn.triangles.push_back({vertex(0).pos, vertex(1).pos, vertex(2).pos});
        }
      }
    }
  }
  return drawn;
}

// The first vertex that is off the pixel grid, not at full strength, or sampling the font
// texture (ImGui's textured antialiased lines); empty when there is none.
std::string off_grid(const Drawn& drawn, float pixels_per_point, ImVec2 white_uv) {
  for (const ImDrawVert& vertex : drawn.vertices) {
    const float x = vertex.pos.x * pixels_per_point;
    const float y = vertex.pos.y * pixels_per_point;
    // Allows one thousandth of a pixel of error.
    const bool whole = std::abs(x - std::round(x)) < 1e-3f && std::abs(y - std::round(y)) < 1e-3f;
    const bool full = (vertex.col & IM_COL32_A_MASK) == IM_COL32_A_MASK;
    // A vertex that uses the font atlas's white-pixel UV is plain colour and not textured.
    const bool plain = vertex.uv.x == white_uv.x && vertex.uv.y == white_uv.y;
    if (!whole || !full || !plain) {
      std::ostringstream out;
      out << "vertex at pixel (" << x << ", " << y << ") alpha " << (vertex.col >> 24)
          << (plain ? "" : " textured");
      return out.str();
    }
  }
  return {};
}

// Twice the signed area of (a, b, p): its sign tells which side of a→b the point p is on.
float edge_function(ImVec2 a, ImVec2 b, float x, float y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// How often each pixel's centre is covered, as the rasteriser samples it. The sample is moved a
// hair off the centre so that no triangle's diagonal passes through it.
std::map<Pixel, int> coverage(const Drawn& drawn, float pixels_per_point) {
  // Offsets from the pixel corner, just off 0.5, so that samples never fall on a box's diagonal.
  constexpr float NUDGE_X = 0.5137f;
  constexpr float NUDGE_Y = 0.5071f;
  std::map<Pixel, int> covered;
  for (const std::array<ImVec2, 3>& triangle : drawn.triangles) {
    std::array<ImVec2, 3> pixels{};
    for (std::size_t k = 0; k < 3; ++k) {
      pixels[k] = {triangle[k].x * pixels_per_point, triangle[k].y * pixels_per_point};
    }
    const auto [min_x, max_x] = std::minmax({pixels[0].x, pixels[1].x, pixels[2].x});
    const auto [min_y, max_y] = std::minmax({pixels[0].y, pixels[1].y, pixels[2].y});
    // Visits every pixel whose corner lies in the triangle's bounds, from the floor of the minimum
    // to the truncated maximum inclusive.
    for (int y = static_cast<int>(std::floor(min_y)); y <= static_cast<int>(max_y); ++y) {
      for (int x = static_cast<int>(std::floor(min_x)); x <= static_cast<int>(max_x); ++x) {
        const float sx = static_cast<float>(x) + NUDGE_X;
        const float sy = static_cast<float>(y) + NUDGE_Y;
        const float e0 = edge_function(pixels[0], pixels[1], sx, sy);
        const float e1 = edge_function(pixels[1], pixels[2], sx, sy);
        const float e2 = edge_function(pixels[2], pixels[0], sx, sy);
        // A sample counts when it is strictly inside, whichever way the triangle winds; on an edge
        // it does not count.
        if ((e0 > 0 && e1 > 0 && e2 > 0) || (e0 < 0 && e1 < 0 && e2 < 0)) {
          ++covered[{x, y}];
        }
      }
    }
  }
  return covered;
}

// Empty when the covered pixels are exactly `expected`, each once.
std::string coverage_difference(const std::map<Pixel, int>& covered,
                                const std::set<Pixel>& expected) {
  // Counts pixels covered more than once, covered outside `expected`, and expected but not
  // covered.
  int twice = 0;
  int outside = 0;
  int missing = 0;
  for (const auto& [pixel, count] : covered) {
    twice += count > 1 ? 1 : 0;
    outside += expected.contains(pixel) ? 0 : 1;
  }
  for (const Pixel& pixel : expected) {
    missing += covered.contains(pixel) ? 0 : 1;
  }
  if (twice == 0 && outside == 0 && missing == 0) {
    return {};
  }
  std::ostringstream out;
  out << twice << " pixels covered more than once, " << outside << " outside, " << missing
      << " missing of " << expected.size();
  return out.str();
}

// Rounds to the nearest pixel edge: BOX's left of 10.3 at 1.5 pixels per point is 15.45, giving
// 15.
int nearest_edge(float points, float pixels_per_point) {
  return static_cast<int>(std::lround(points * pixels_per_point));
}

// At 1 pixel per point BOX becomes 10, 21, 57, 44; at 2 it becomes 21, 41, 115, 88.
PixelBox pixel_box(Rect rect, float pixels_per_point) {
  return {.left = nearest_edge(rect.min.x, pixels_per_point),
          .top = nearest_edge(rect.min.y, pixels_per_point),
          .right = nearest_edge(rect.max.x, pixels_per_point),
          .bottom = nearest_edge(rect.max.y, pixels_per_point)};
}

// A band `thickness` pixels across whose middle is nearest `centre`.
int band_start(float centre, float pixels_per_point, int thickness) {
  // Example: ACROSS's y of 60.35 at 1.5 with 2 pixels gives lround(90.525 - 1) = 90, so rows 90
  // and 91; at 1 with 1 pixel, lround(59.85) = 60.
  return static_cast<int>(
      std::lround(centre * pixels_per_point - static_cast<float>(thickness) / 2.0f));
}

class PixelGridTest : public ToolkitTest, public ::testing::WithParamInterface<Scale> {
 protected:
  // Sets the scale before any frame is run.
  PixelGridTest() { runner.set_pixels_per_point(GetParam().pixels_per_point); }

  const FrameOutput& draw() {
    return frame([](Ui& ui) {
      const Painter& painter = ui.painter();
      // Reserves a slot before the other shapes and fills it last; the record lists that fill at
      // the end.
      const ReservedRect slot = painter.reserve_rect();
      painter.rect_filled(BOX, {}, FILL);
      painter.rect_stroke(BOX, {}, Stroke{1.0f, BORDER});
      painter.line_segment(ACROSS_FROM, ACROSS_TO, Stroke{1.0f, ACROSS});
      painter.line_segment(DOWN_FROM, DOWN_TO, Stroke{1.0f, DOWN});
      painter.fill_reserved(slot, RESERVED_BOX, RESERVED);
    });
  }

  // The UV of the white pixel in the font atlas, which plain fills sample.
  ImVec2 white_uv() { return runner.context().imgui()->IO.Fonts->TexUvWhitePixel; }
};

TEST_P(PixelGridTest, BoxesAndTheirStrokesCoverWholePixels) {
  const float ppp = GetParam().pixels_per_point;
  const int stroke = GetParam().stroke_pixels;
  const FrameOutput& output = draw();

  const PixelBox box = pixel_box(BOX, ppp);
  std::set<Pixel> fill;
  add_pixels(fill, box);
  const Drawn filled = drawn_in(output, FILL);
  EXPECT_EQ(off_grid(filled, ppp, white_uv()), "");
  EXPECT_EQ(coverage_difference(coverage(filled, ppp), fill), "");

  std::set<Pixel> ring = fill;
  // The ring is the fill minus its interior inset by `stroke` pixels, so the stroke lies inside
  // the fill's edges.
  for (int y = box.top + stroke; y < box.bottom - stroke; ++y) {
    for (int x = box.left + stroke; x < box.right - stroke; ++x) {
      ring.erase({x, y});
    }
  }
  const Drawn border = drawn_in(output, BORDER);
  EXPECT_EQ(off_grid(border, ppp, white_uv()), "") << "the box's stroke";
  EXPECT_EQ(coverage_difference(coverage(border, ppp), ring), "")
      << "the stroke: " << stroke << " pixels inside the fill's edges";

  std::set<Pixel> reserved;
  add_pixels(reserved, pixel_box(RESERVED_BOX, ppp));
  const Drawn reserved_fill = drawn_in(output, RESERVED);
  EXPECT_EQ(off_grid(reserved_fill, ppp, white_uv()), "") << "a fill placed after its slot";
  EXPECT_EQ(coverage_difference(coverage(reserved_fill, ppp), reserved), "");
}

TEST_P(PixelGridTest, AxisAlignedLinesAreBandsOfWholePixels) {
  const float ppp = GetParam().pixels_per_point;
  const int stroke = GetParam().stroke_pixels;
  const FrameOutput& output = draw();

  std::set<Pixel> across;
  // The band is `stroke` rows tall, centred on the line's y and running between the rounded ends.
  const int top = band_start(ACROSS_FROM.y, ppp, stroke);
  add_pixels(across, {.left = nearest_edge(ACROSS_FROM.x, ppp),
                      .top = top,
                      .right = nearest_edge(ACROSS_TO.x, ppp),
                      .bottom = top + stroke});
  const Drawn horizontal = drawn_in(output, ACROSS);
  EXPECT_EQ(off_grid(horizontal, ppp, white_uv()), "");
  EXPECT_EQ(coverage_difference(coverage(horizontal, ppp), across), "");

  std::set<Pixel> down;
  const int left = band_start(DOWN_FROM.x, ppp, stroke);
  add_pixels(down, {.left = left,
                    .top = nearest_edge(DOWN_FROM.y, ppp),
                    .right = left + stroke,
                    .bottom = nearest_edge(DOWN_TO.y, ppp)});
  const Drawn vertical = drawn_in(output, DOWN);
  EXPECT_EQ(off_grid(vertical, ppp, white_uv()), "");
  EXPECT_EQ(coverage_difference(coverage(vertical, ppp), down), "");
}

TEST_P(PixelGridTest, TheRecordKeepsTheLayoutsRectangles) {
  draw();
  std::vector<ShapeRecord> boxes;
  for (const ShapeRecord& shape : runner.record().shapes) {
    // Text shapes are left out; the other five follow in the order they were drawn.
    if (shape.type != ShapeType::Text) {
      boxes.push_back(shape);
    }
  }
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[0].rect, BOX);
  EXPECT_EQ(boxes[1].rect, BOX);
  EXPECT_EQ(boxes[1].stroke_width, 1.0f);
  // A line segment is recorded as the rectangle spanned by its two end points, as given and not
  // snapped.
  EXPECT_EQ(boxes[2].rect, (Rect{ACROSS_FROM, ACROSS_TO}));
  EXPECT_EQ(boxes[3].rect, (Rect{DOWN_FROM, DOWN_TO}));
  EXPECT_EQ(boxes[4].rect, RESERVED_BOX);
}

// Runs every test at each of the three scales, named by CaseName.
INSTANTIATE_TEST_SUITE_P(Scales, PixelGridTest, ::testing::ValuesIn(SCALES),
                         voran::testing::CaseName{});

}  // namespace
}  // namespace voran::toolkit::testing
