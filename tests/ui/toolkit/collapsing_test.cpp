// Collapsible sections: closed at first, opened by a click, and their state kept under the id
// string whatever the title says.
#include "toolkit/collapsing.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

// The fixture keeps state per section across frames. body_runs counts calls of the body closure,
// and header holds the header rect from the last frame so a click can aim at it.
class CollapsingTest : public ToolkitTest {
 protected:
  struct Section {
    std::string title;
    std::string id;
    int body_runs = 0;
    Rect header{};
  };

  std::vector<Section> sections{{"First", "first"}, {"Second", "second"}};

  // Both sections, then a label.
  auto interface() {
    // Each call builds the same drawing closure, so show() and click_header() draw identical
    // interfaces.
    return [this](Ui& ui) {
      for (Section& section : sections) {
        // The header rect is refreshed every frame, because opening a section moves everything
        // below it.
        section.header = show_section(ui, section).header.rect;
      }
      label(ui, "after");
    };
  }

  void show() { frame(interface()); }
  void click_header(const Section& section) { click_at(section.header.center(), interface()); }

  // id_source is passed apart from the title, so the open state is keyed by the id. The body
  // closure runs only in frames where the section is open.
  static CollapsingResponse<void> show_section(Ui& ui, Section& section) {
    return toolkit::show(
        ui, CollapsingHeader{.title = RichText{section.title}, .id_source = section.id},
        [&](Ui& body) {
          ++section.body_runs;
          label(body, RichText{"body of " + section.id});
        });
  }
};

TEST_F(CollapsingTest, ClosedAtFirst) {
  show();
  show();
  // Two frames pass and the body never ran, so a closed section skips its closure entirely.
  EXPECT_EQ(sections[0].body_runs, 0);
  const auto header = find("First", WidgetType::CollapsingHeader);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->shown_text, "closed");
  EXPECT_FALSE(find("body of first"));
}

TEST_F(CollapsingTest, ClickOpensAndTheBodyRunsFromThenOn) {
  show();
  click_header(sections[0]);
  // The release frame opened it and ran the body already.
  EXPECT_EQ(sections[0].body_runs, 1);
  show();
  show();
  // After the one run in the release frame, two more frames give 1 + 2 = 3, one run per frame
  // while the section is open.
  EXPECT_EQ(sections[0].body_runs, 3);
  const auto body = find("body of first");
  const auto second = find("Second");
  ASSERT_TRUE(body && second);
  // The body sits indented below its header and pushes what follows down.
  EXPECT_NEAR(body->rect.min.x, test_style().spacing.indent, EPSILON);
  EXPECT_GT(body->rect.min.y, sections[0].header.max.y);
  EXPECT_GT(second->rect.min.y, body->rect.max.y);
  EXPECT_EQ(find("First")->shown_text, "open");

  // The second click closes the section, and after that the run count stays flat.
  click_header(sections[0]);
  const int runs = sections[0].body_runs;
  show();
  EXPECT_EQ(sections[0].body_runs, runs);
  EXPECT_EQ(find("First")->shown_text, "closed");
}

TEST_F(CollapsingTest, StateSurvivesATitleChange) {
  show();
  click_header(sections[0]);
  // Only the title changes; the id stays "first", so the open state found under it must remain.
  sections[0].title = "First (3)";
  show();
  const auto header = find("First (3)", WidgetType::CollapsingHeader);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->shown_text, "open");
  EXPECT_TRUE(find("body of first"));
}

TEST_F(CollapsingTest, SectionsWithDifferentIdsAreIndependent) {
  show();
  click_header(sections[1]);
  show();
  EXPECT_EQ(find("First")->shown_text, "closed");
  EXPECT_EQ(find("Second")->shown_text, "open");
  EXPECT_EQ(sections[0].body_runs, 0);
  EXPECT_GT(sections[1].body_runs, 0);
}

}  // namespace
}  // namespace voran::toolkit::testing
