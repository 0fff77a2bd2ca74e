// The shared style: a change copies it first while others hold it, and never reaches them.
#include "toolkit/style_ref.h"

#include <gtest/gtest.h>

#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

// Two handles share one style here, so the write through make_mut has to land on a fresh copy:
// theirs keeps the fixture's 6 × 4 spacing while mine gets 1 × 2.
TEST(StyleRefTest, ChangingASharedStyleCopiesItFirst) {
  StyleRef mine = make_style_ref(test_style());
  const StyleRef theirs = mine;
  make_mut(mine).spacing.item_spacing = {1.0f, 2.0f};
  EXPECT_NE(mine.get(), theirs.get());
  EXPECT_EQ(theirs->spacing.item_spacing, (Vec2{6.0f, 4.0f}));
  EXPECT_EQ(mine->spacing.item_spacing, (Vec2{1.0f, 2.0f}));
  // Everything else came along in the copy.
  Style expected = test_style();
  expected.spacing.item_spacing = {1.0f, 2.0f};
  EXPECT_EQ(*mine, expected);
}

// With a single holder no copy is made, so the address taken before make_mut is still the style's
// address after it.
TEST(StyleRefTest, ChangingASoleHoldersStyleChangesItInPlace) {
  StyleRef mine = make_style_ref(test_style());
  const Style* before = mine.get();
  make_mut(mine).visuals.disabled_alpha = 0.25f;
  EXPECT_EQ(mine.get(), before);
  EXPECT_EQ(mine->visuals.disabled_alpha, 0.25f);
}

class RegionStyleTest : public ToolkitTest {};

// The pointer to the style in force is taken before the frame; afterwards the same pointer and the
// 6 × 4 spacing show that spacing_mut wrote to the region's own copy and not to the context's
// style.
TEST_F(RegionStyleTest, RegionChangesItsOwnCopyOnly) {
  const Style* in_force = runner.context().style().get();
  Vec2 nested_spacing{};
  frame([&](Ui& ui) {
    ui.scope([&](Ui& region) {
      region.spacing_mut().item_spacing = {20.0f, 30.0f};
      label(region, "one");
      label(region, "two");
      // A region nested afterwards takes the changed style along.
      region.scope([&](Ui& nested) { nested_spacing = nested.style().spacing.item_spacing; });
    });
    label(ui, "three");
    label(ui, "four");
  });
  EXPECT_EQ(runner.context().style().get(), in_force);
  EXPECT_EQ(runner.context().style()->spacing.item_spacing, (Vec2{6.0f, 4.0f}));
  EXPECT_EQ(nested_spacing, (Vec2{20.0f, 30.0f}));
  const auto one = find("one");
  const auto two = find("two");
  const auto three = find("three");
  const auto four = find("four");
  ASSERT_TRUE(one && two && three && four);
  // The gap between the region's two labels is its 30-point vertical spacing, while the labels
  // after the region keep the 4-point gap of the style in force.
  EXPECT_NEAR(two->rect.min.y - one->rect.max.y, 30.0f, EPSILON);
  EXPECT_NEAR(four->rect.min.y - three->rect.max.y, 4.0f, EPSILON);
}

}  // namespace
}  // namespace voran::toolkit::testing
