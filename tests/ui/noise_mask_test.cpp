// The noise mask: its fixed pattern, its columns against the width, the device-pixel grid, and
// the settling animation with its repaints.
#include "ui/page/noise_mask.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ui/actions.h"
#include "ui/app_frame_test.h"
#include "ui/page/result_view.h"
#include "ui/style/palette.h"
#include "ui/texts.h"

namespace voran::ui {
namespace {

using generator::SecretKind;
using toolkit::ShapeRecord;
using toolkit::ShapeType;

// Sixteen milliseconds, given as seconds and nanoseconds: the repaint delay the mask asks for
// while it settles, which the tests below compare exactly.
constexpr platform::Duration SIXTEEN_MS{0, 16'000'000};

TEST(Mix64, IsMurmurHashsFinaliser) {
  // Zero is a fixed point: shifting zero and XORing it, or multiplying it, leaves zero at every
  // step.
  EXPECT_EQ(mix64(0), 0u);
  // x ^= x >> 33 leaves 1; then the two multiplications and shifts.
  std::uint64_t x = 1;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  // The expected value is built step by step with wrapping unsigned multiplication, so the whole
  // chain is checked rather than one stored result.
  EXPECT_EQ(mix64(1), x);
}

TEST(SettledPattern, TheFirstEightColumnsAreTheSameForEveryResult) {
  // Laid out as rows by columns, while settled_level is indexed by column * 3 + row, so cells run
  // down each column of three before moving right: row 1, column 2 reads settled_level(7).
  const std::uint64_t rows[3][8] = {
      {2, 1, 0, 3, 1, 2, 1, 3}, {3, 2, 2, 2, 3, 2, 0, 3}, {0, 3, 1, 3, 3, 0, 0, 3}};
  for (std::uint64_t row = 0; row < 3; ++row) {
    for (std::uint64_t column = 0; column < 8; ++column) {
      EXPECT_EQ(settled_level(column * 3 + row), rows[row][column])
          << "row " << row << " column " << column;
    }
  }
}

// saturating_count clamps as the cases show: negatives, negative zero and NaN give 0, fractions
// truncate toward zero, and 2^64 and above, infinity included, give the largest uint64.
TEST(SaturatingCount, TruncatesAndSaturatesWhatCxxLeavesUndefined) {
  const struct {
    double value;
    std::uint64_t count;
  } cases[] = {
      {-1.0, 0},
      {-0.0, 0},
      {0.99, 0},
      {29.999, 29},
      {std::nan(""), 0},
      {1e30, std::numeric_limits<std::uint64_t>::max()},
      {18446744073709551616.0, std::numeric_limits<std::uint64_t>::max()},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<std::uint64_t>::max()}};
  for (const auto& c : cases) {
    // Streaming the value names the failing case.
    EXPECT_EQ(saturating_count(c.value), c.count) << c.value;
  }
}

class NoiseMaskTest : public AppFrameTest {
 public:
  // The squares of the mask in the last frame, in drawing order (row by row).
  std::vector<ShapeRecord> squares() const {
    std::vector<ShapeRecord> found;
    for (const ShapeRecord& shape : runner.record().shapes) {
      // Squares are told from other filled rectangles only by size, both sides within 1e-4 of
      // MASK_SQUARE; any other filled rectangle of that size would be counted too.
      if (shape.type == ShapeType::FilledRect &&
          std::abs(shape.rect.width() - MASK_SQUARE) < 1e-4f &&
          std::abs(shape.rect.height() - MASK_SQUARE) < 1e-4f) {
        found.push_back(shape);
      }
    }
    return found;
  }

  // Masks the value at `time` and returns that frame's output.
  const toolkit::FrameOutput& mask_at(double time) {
    runner.set_time(time);
    // Hiding the value before the frame draws the mask in this very frame, at the time just set.
    app().value_hidden = true;
    return frame();
  }

  void make(SecretKind kind, std::uint64_t size) {
    app().selected_kind = kind;
    // The size goes to the chosen kind's own field: hex_bytes for Hex, pin_length for Pin, and
    // password_options.length for every other kind; create_secret then makes a result of that
    // size.
    if (kind == SecretKind::Hex) {
      app().hex_bytes = size;
    } else if (kind == SecretKind::Pin) {
      app().pin_length = size;
    } else {
      app().password_options.length = size;
    }
    create_secret(app());
  }

  // The colour of each settled level in the theme in force.
  std::vector<toolkit::Color32> settled_colours() {
    // Each shade in MASK_SHADES scales the theme's text colour, so entry i is the colour of
    // settled level i, which lets tests look colours up as colours[settled_level(...)].
    const toolkit::Color32 text = toolkit::text_color(runner.context().style()->visuals);
    std::vector<toolkit::Color32> colours;
    for (const float shade : MASK_SHADES) {
      colours.push_back(text.gamma_multiply(shade));
    }
    return colours;
  }
};

TEST_F(NoiseMaskTest, ColumnsFollowTheLengthAsFarAsTheWidthAllows) {
  make(SecretKind::Pin, 4);
  mask_at(10.0);
  // Ten seconds after masking, the frame draws the settled mask.
  runner.set_time(20.0);
  frame();
  std::vector<ShapeRecord> pin = squares();
  ASSERT_EQ(pin.size(), 12u) << "4 columns of 3 rows";

  // 1024 bytes would need far more columns than fit, so the grid is cut at the box's width.
  make(SecretKind::Hex, 1024);
  frame();
  const std::vector<ShapeRecord> hex = squares();
  ASSERT_FALSE(hex.empty());
  // The box content is the page width less the box's margins and stroke.
  float left = 1e9f;
  float right = -1e9f;
  for (const ShapeRecord& square : hex) {
    left = std::min(left, square.rect.min.x);
    right = std::max(right, square.rect.max.x);
  }
  const std::vector<ShapeRecord> boxes = [&] {
    std::vector<ShapeRecord> found;
    for (const ShapeRecord& shape : runner.record().shapes) {
      // The result box is a stroked rectangle enclosing every square across and from the first row
      // to the last; the last such stroke drawn is taken.
      if (shape.type == ShapeType::RectStroke && shape.rect.min.x < left &&
          shape.rect.max.x > right && shape.rect.min.y < hex.front().rect.min.y &&
          shape.rect.max.y > hex.back().rect.max.y) {
        found.push_back(shape);
      }
    }
    return found;
  }();
  ASSERT_FALSE(boxes.empty()) << "the result box around the mask";
  // Each square with its gap takes 6 points and the last needs no gap, hence (width + 1) / 6
  // floored: a content width of 311 gives 312 / 6 = 52 columns.
  const float content_width = boxes.back().rect.width() - 2.0f * 12.0f;
  const auto columns = static_cast<std::size_t>(std::floor((content_width + 1.0f) / 6.0f));
  // Three rows of that many columns.
  EXPECT_EQ(hex.size(), 3 * columns);
  EXPECT_NEAR(left, boxes.back().rect.min.x + 12.0f, 1e-4f)
      << "the first square on the content's left edge";
  EXPECT_LE(right, boxes.back().rect.max.x - 12.0f + 1e-4f) << "the grid ends inside the box";
}

TEST_F(NoiseMaskTest, ANarrowBoxStillShowsOneColumn) {
  app().value_hidden = true;
  std::size_t count = 0;
  // Both widths are narrower than one square, yet each frame draws one column of three.
  for (const float width : {4.0f, 0.0f}) {
    runner.frame_with([&](toolkit::Ui& root) {
      root.allocate_ui_with_layout({width, 100.0f}, toolkit::Layout::top_down(toolkit::Align::Min),
                                   [&](toolkit::Ui& box) { result_view_ui(app(), box); });
    });
    count = squares().size();
    EXPECT_EQ(count, 3u) << width;
  }
}

TEST_F(NoiseMaskTest, SquaresStartOnTheDevicePixelGrid) {
  make(SecretKind::Password, 32);
  // At 1.25 pixels per point, an edge lies on a device pixel only when edge * 1.25 is whole: 0.8
  // points is exactly one pixel.
  runner.set_pixels_per_point(1.25f);
  mask_at(10.0);
  runner.set_time(11.0);
  frame();
  const std::vector<ShapeRecord> found = squares();
  // A 32-character password gives 32 columns of 3 rows.
  ASSERT_EQ(found.size(), 3u * 32u);
  for (const ShapeRecord& square : found) {
    for (const float edge : {square.rect.min.x, square.rect.min.y}) {
      const float pixels = edge * 1.25f;
      EXPECT_NEAR(pixels, std::round(pixels), 1e-3f) << edge;
    }
    // Snapping moves where a square starts but keeps its 5-point width.
    EXPECT_FLOAT_EQ(square.rect.width(), 5.0f);
  }
}

TEST_F(NoiseMaskTest, TheFirstMaskingAfterStartUpSettlesWithRepaintsThenStops) {
  // Start-up made one result, and no masking has been seen yet.
  ASSERT_EQ(app().created_count, 1u);
  ASSERT_EQ(app().reveal_seen_count, 0u);
  const toolkit::FrameOutput& first = mask_at(10.0);
  EXPECT_EQ(app().reveal_seen_count, 1u);
  EXPECT_EQ(app().reveal_started_at, 10.0);
  ASSERT_TRUE(first.repaint_after.has_value());
  EXPECT_EQ(*first.repaint_after, SIXTEEN_MS);

  // Just before the end of the settling the animation still runs ...
  runner.set_time(10.0 + REVEAL_DURATION * (1.0 - std::ldexp(1.0, -24)));
  const toolkit::FrameOutput& late = frame();
  ASSERT_TRUE(late.repaint_after.has_value());
  EXPECT_EQ(*late.repaint_after, SIXTEEN_MS);
  // ... and from a progress of 1 - 2^-25 on it has ended: the pattern is the settled one.
  runner.set_time(10.0 + REVEAL_DURATION * (1.0 - std::ldexp(1.0, -26)));
  EXPECT_FALSE(frame().repaint_after.has_value());
  const std::vector<toolkit::Color32> colours = settled_colours();
  const std::vector<ShapeRecord> found = squares();
  ASSERT_EQ(found.size(), 3u * 32u);
  for (std::size_t index = 0; index < found.size(); ++index) {
    // squares() come row by row, so with 32 columns index 40 is row 1, column 8, whose level is
    // settled_level(25).
    const std::uint64_t row = index / 32;
    const std::uint64_t column = index % 32;
    EXPECT_EQ(found[index].color, colours[settled_level(column * 3 + row)]) << index;
  }
}

TEST_F(NoiseMaskTest, MaskingTheSameResultAgainDoesNotRestartIt) {
  // Masked at 10 and settled by 20, then shown, then masked again at 30 for the same result.
  mask_at(10.0);
  runner.set_time(20.0);
  frame();
  app().value_hidden = false;
  frame();
  runner.set_time(30.0);
  const toolkit::FrameOutput& again = mask_at(30.0);
  // No animation runs for a result already revealed, and its start stays at 10.
  EXPECT_FALSE(again.repaint_after.has_value());
  EXPECT_EQ(app().reveal_started_at, 10.0);

  // A new result while masked starts it in the frame that masks it.
  create_secret(app());
  runner.set_time(31.0);
  const toolkit::FrameOutput& after_create = frame();
  // The start takes the time of the first frame after the new result, 31.
  EXPECT_EQ(app().reveal_started_at, 31.0);
  EXPECT_TRUE(after_create.repaint_after.has_value());
}

TEST_F(NoiseMaskTest, WhileSettlingTheFlickerChangesOnlyThirtyTimesASecond) {
  make(SecretKind::Password, 64);
  // Frame times 10.0 and 10.02 fall into the same 1/30 s, 10.04 into the next.
  mask_at(10.0);
  const auto flashes = [&] {
    std::vector<std::size_t> lit;
    const std::vector<ShapeRecord> found = squares();
    // A flashing square wears the dark palette's accent at MASK_ACCENT_SHADE; flashes returns the
    // indices of such squares, so frames compare by which cells are lit.
    const toolkit::Color32 flash = palette(true).accent.gamma_multiply(MASK_ACCENT_SHADE);
    for (std::size_t index = 0; index < found.size(); ++index) {
      if (found[index].color == flash) {
        lit.push_back(index);
      }
    }
    return lit;
  };
  const std::vector<std::size_t> at_start = flashes();
  EXPECT_FALSE(at_start.empty()) << "about one cell in sixteen flashes";
  runner.set_time(10.02);
  frame();
  // Within the same 1/30 s slot the same cells stay lit.
  EXPECT_EQ(flashes(), at_start);
  runner.set_time(10.04);
  frame();
  EXPECT_NE(flashes(), at_start);
}

TEST_F(NoiseMaskTest, TheMaskFollowsTheThemeAndHasItsHoverText) {
  mask_at(10.0);
  runner.set_time(20.0);
  // Clicking the theme button switches to the light theme before the frames that follow.
  click_id("title/theme");
  ASSERT_FALSE(app().dark_theme);
  settle();
  const std::vector<toolkit::Color32> colours = settled_colours();
  // Level 0 is the light palette's muted text at 0.30.
  EXPECT_EQ(colours[0], palette(false).muted_text.gamma_multiply(0.30f));
  for (const ShapeRecord& square : squares()) {
    EXPECT_NE(std::find(colours.begin(), colours.end(), square.color), colours.end());
  }
  // The accent of the flashes follows the theme at once.
  create_secret(app());
  runner.set_time(20.001);
  frame();
  const toolkit::Color32 light_flash = palette(false).accent.gamma_multiply(MASK_ACCENT_SHADE);
  bool any_flash = false;
  for (const ShapeRecord& square : squares()) {
    any_flash = any_flash || square.color == light_flash;
    // No square keeps the dark theme's flash colour.
    EXPECT_NE(square.color, palette(true).accent.gamma_multiply(MASK_ACCENT_SHADE));
  }
  EXPECT_TRUE(any_flash);
  const ShapeRecord first = squares().front();
  // The hover text is looked for two frames after the pointer rests on the first square.
  runner.move_pointer(first.rect.center());
  frame();
  frame();
  EXPECT_NE(find(localized(texts::MASK_HOVER)), nullptr);
}

TEST_F(NoiseMaskTest, TheBoxTakesTheSizeOfWhatItShowsInTheSameFrame) {
  make(SecretKind::Hex, 1024);
  settle();
  const auto box_height = [&] {
    for (const ShapeRecord& shape : runner.record().shapes) {
      // The result box is the border-coloured stroke wider than 300 points; 0 means none was
      // drawn.
      if (shape.type == ShapeType::RectStroke && shape.color == palette(true).border &&
          shape.rect.width() > 300.0f) {
        return shape.rect.height();
      }
    }
    return 0.0f;
  };
  // The shown value is capped at 84 points of scroll area, the mask is 19 (34 at least).
  EXPECT_NEAR(box_height(), 84.0f + 24.0f, 0.01f);
  mask_at(10.0);
  // Masked, the mask's 19 points fall below the 34-point minimum, so the box is 58 in the very
  // frame that masks.
  EXPECT_NEAR(box_height(), 34.0f + 24.0f, 0.01f);
  app().value_hidden = false;
  frame();
  // Shown again, the box is back to 108 in the same frame.
  EXPECT_NEAR(box_height(), 84.0f + 24.0f, 0.01f);
  make(SecretKind::Pin, 4);
  frame();
  EXPECT_NEAR(box_height(), 34.0f + 24.0f, 0.01f) << "one short line: the minimum height";
}

}  // namespace
}  // namespace voran::ui
