// Ids: widgets named by an id source keep their id wherever they are placed, scopes make the same
// source distinct, an object's identity names a scope, and a frame notes ids used twice.
#include <gtest/gtest.h>

#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

class IdScopeTest : public ToolkitTest {
 public:
  // Scans the widgets of the last frame's record in order and returns a copy of the first one
  // whose id_path equals `id` exactly, or nullopt when none matches; a scoped widget's path joins
  // its scope names with slashes, as in "outer/inner/box".
  std::optional<WidgetRecord> named(std::string_view id) const {
    for (const WidgetRecord& record : runner.record().widgets) {
      if (record.id_path == id) {
        return record;
      }
    }
    return std::nullopt;
  }
};

TEST_F(IdScopeTest, ANamedWidgetKeepsItsIdWhateverComesBeforeIt) {
  // Captured by reference, so setting it between frames makes the second frame lay out a row and a
  // label above the named button.
  bool extra_row = false;
  const auto body = [&](Ui& ui) {
    if (extra_row) {
      ui.horizontal([](Ui& row) { add(row, Button{.caption = "extra"}); });
      label(ui, "more");
    }
    ui.horizontal([](Ui& row) { add(row, Button{.caption = "Copy", .id = "copy"}); });
  };
  // The first frame is laid out without the extra row; its id for "copy" is the baseline.
  frame(body);
  const std::optional<WidgetRecord> before = named("copy");
  ASSERT_TRUE(before);
  extra_row = true;
  frame(body);
  const std::optional<WidgetRecord> after = named("copy");
  ASSERT_TRUE(after);
  // The id comes from the source "copy" alone, so the items added before it do not change it.
  EXPECT_EQ(after->id, before->id);
  EXPECT_GT(after->rect.min.y, before->rect.min.y) << "it moved, its id did not";
}

TEST_F(IdScopeTest, ScopesMakeTheSameSourceDistinctAndNameTheirWidgets) {
  frame([](Ui& ui) {
    // Each iteration builds its own scope, and the test expects it to end with the iteration: the
    // second button's path is "right/go", not "left/right/go".
    for (const std::string_view scope : {"left", "right"}) {
      const IdScope named_scope{ui, scope};
      add(ui, Button{.caption = "Go", .id = "go"});
    }
    // Both scopes last to the end of the lambda, so the checkbox sits inside both, outer first.
    const IdScope outer{ui, "outer"};
    const IdScope inner{ui, "inner"};
    add(ui, Checkbox{.text = "box", .id = "box"});
  });
  const std::optional<WidgetRecord> left = named("left/go");
  const std::optional<WidgetRecord> right = named("right/go");
  ASSERT_TRUE(left && right);
  EXPECT_NE(left->id, right->id);
  EXPECT_TRUE(named("outer/inner/box"));
  // The two "go" buttons share a source but not a scope, so neither is noted as a duplicate.
  EXPECT_TRUE(runner.record().duplicate_ids.empty());
}

TEST_F(IdScopeTest, AnObjectsIdentityNamesAScopeThatFollowsTheObject) {
  int first = 0;
  int second = 0;
  std::vector<const int*> rows{&first};
  const auto body = [&](Ui& ui) {
    for (const int* row : rows) {
      const IdScope scope{ui, ObjectIdentity{row}};
      add(ui, Button{.caption = "Copy", .id = "copy"});
    }
  };
  frame(body);
  // The first frame holds a single button, so the front widget is the first row's.
  const unsigned first_id = runner.record().widgets.front().id;
  EXPECT_EQ(runner.record().widgets.front().id_path, "copy") << "no readable segment";
  // A newer row in front: the first one's button keeps its id in its new place.
  rows.insert(rows.begin(), &second);
  frame(body);
  ASSERT_EQ(runner.record().widgets.size(), 2u);
  // The inserted row's button comes first in the record, so the first row's button is now
  // widgets[1] and keeps first_id.
  EXPECT_EQ(runner.record().widgets[1].id, first_id);
  EXPECT_NE(runner.record().widgets[0].id, first_id);
  // Both buttons read "copy" as their path, yet their row scopes keep them apart, so nothing is
  // noted twice.
  EXPECT_TRUE(runner.record().duplicate_ids.empty());
}

// A press held on a row's button while a newer row is put in front: the press stays with its row.
class HeldPressTest : public IdScopeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HeldPressTest, StaysWithItsRow) {
  // When true, the pointer follows the first row's button to its new place before release; when
  // false, it is released where it was, now over the row that came in front.
  const bool follow_the_row = GetParam();
  int first = 0;
  int second = 0;
  std::vector<const int*> rows{&first};
  int clicks_on_first = 0;
  int clicks_on_second = 0;
  const auto body = [&](Ui& ui) {
    for (const int* row : rows) {
      const IdScope scope{ui, ObjectIdentity{row}};
      if (add(ui, Button{.caption = "Copy", .id = "copy"}).clicked) {
        ++(row == &first ? clicks_on_first : clicks_on_second);
      }
    }
  };
  frame(body);
  // Each input is followed by a frame so that the toolkit sees it before the next step.
  runner.move_pointer(runner.record().widgets.front().rect.center());
  frame(body);
  runner.press();
  frame(body);
  rows.insert(rows.begin(), &second);
  frame(body);
  // The first row is now the second button.
  EXPECT_TRUE(runner.record().widgets[1].pressed);
  EXPECT_FALSE(runner.record().widgets[0].pressed);
  if (follow_the_row) {
    runner.move_pointer(runner.record().widgets[1].rect.center());
    frame(body);
  }
  runner.release();
  frame(body);
  // A click counts only when the release lands on the button that holds the press; releasing over
  // another button gives no click.
  EXPECT_EQ(clicks_on_first, follow_the_row ? 1 : 0);
  EXPECT_EQ(clicks_on_second, 0) << "never the row that came in front";
}

// ::testing::Bool() runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(Pointer, HeldPressTest, ::testing::Bool());

TEST_F(IdScopeTest, ARegionOfItsOwnIsAScopeAndAnonymousRegionsAreNot) {
  frame([](Ui& ui) {
    const Rect rect = ui.available_rect();
    // A child region given the name "own" opens a scope, so button A's id is taken inside it.
    Ui own = ui.child(rect, Layout::top_down(Align::Min), "own");
    add(own, Button{.caption = "A", .id = "same"});
    ui.end_child(own);
    // The row has no name, so button B's "same" stays in the root scope and differs from A's.
    ui.horizontal([](Ui& row) { add(row, Button{.caption = "B", .id = "same"}); });
  });
  ASSERT_EQ(runner.record().widgets.size(), 2u);
  EXPECT_NE(runner.record().widgets[0].id, runner.record().widgets[1].id);
  EXPECT_TRUE(runner.record().duplicate_ids.empty());
}

TEST_F(IdScopeTest, TheSameIdTwiceInOneScopeIsNoted) {
  frame([](Ui& ui) {
    add(ui, Button{.caption = "one", .id = "twice"});
    ui.horizontal([](Ui& row) { add(row, Button{.caption = "two", .id = "twice"}); });
    add(ui, Label{.text = "a label", .id = "twice"});
  });
  // Of the three "twice" sources, the two buttons collide because the row opens no scope; the
  // label does not count, and the repeated id is listed only once.
  ASSERT_EQ(runner.record().duplicate_ids.size(), 1u) << "a hover-only label is not counted";
  EXPECT_EQ(runner.record().duplicate_ids.front(), "twice");
}

}  // namespace
}  // namespace voran::toolkit::testing
