// A click acts where its widget is drawn, after the result box, the information row, the meter and
// the kind buttons to its left: the frame that handled it asks for one more, which shows the state
// the click made with no further input, and then the page is idle again.
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "ui/actions.h"
#include "ui/app_frame_test.h"
#include "ui/page/noise_mask.h"
#include "ui/style/palette.h"
#include "ui/texts.h"

namespace voran::ui {
namespace {

class FrameAfterClickTest;

struct ClickCase {
  const char* name;
  // Brings the page to the state the click starts from.
  std::function<void(FrameAfterClickTest&)> prepare;
  std::string_view clicked_id;
  // What the next frame, with no input, must show.
  std::function<void(FrameAfterClickTest&)> expect_shown;

  friend void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }
};

class FrameAfterClickTest : public AppFrameTest, public ::testing::WithParamInterface<ClickCase> {
 public:
  using AppFrameTest::app;
  using AppFrameTest::by_id;
  using AppFrameTest::find;
  using AppFrameTest::settle;
  framework::HeadlessRunner& headless() { return runner; }
};

TEST_P(FrameAfterClickTest, TheNextFrameShowsWhatTheClickDidWithNoFurtherInput) {
  const ClickCase& c = GetParam();
  c.prepare(*this);
  settle();
  const toolkit::FrameOutput& clicked = click_id(c.clicked_id);
  EXPECT_TRUE(repaint_at_once(clicked)) << "the frame of the click asks for the next";
  // The pointer stays where it is.
  frame();
  c.expect_shown(*this);
}

// The first result already set the status line: a new one leaves it as it was.
void create_with_the_same_status(FrameAfterClickTest& test) {
  create_secret(test.app());
  ASSERT_EQ(test.app().status, localized(texts::CREATED));
}

void result_box_shows_the_current_result(FrameAfterClickTest& test) {
  EXPECT_NE(test.find(test.app().current_result->text.view()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, FrameAfterClickTest,
    ::testing::Values(
        ClickCase{.name = "CreateWithAnUnchangedStatus",
                  .prepare = create_with_the_same_status,
                  .clicked_id = "create",
                  .expect_shown = result_box_shows_the_current_result},
        ClickCase{.name = "KindClick",
                  .prepare =
                      [](FrameAfterClickTest& test) {
                        // A token of the same length and the same settings: nothing on the page
                        // changes its size, which would ask for a frame of its own.
                        test.app().selected_kind = generator::SecretKind::UrlSafe;
                        create_with_the_same_status(test);
                        test.settle();
                        // So does a tooltip that grows: the kind's description shows already.
                        test.headless().move_pointer(test.by_id("kind/hex").rect.center());
                        test.settle();
                      },
                  .clicked_id = "kind/hex",
                  .expect_shown =
                      [](FrameAfterClickTest& test) {
                        EXPECT_EQ(test.by_id("kind/hex").frame_stroke.color, palette(true).accent);
                        EXPECT_EQ(test.by_id("kind/urlsafe").frame_stroke.color,
                                  palette(true).border);
                        result_box_shows_the_current_result(test);
                      }},
        ClickCase{.name = "HideToggle",
                  .prepare = [](FrameAfterClickTest&) {},
                  .clicked_id = "show_hide",
                  .expect_shown =
                      [](FrameAfterClickTest& test) {
                        EXPECT_EQ(test.by_id("show_hide").text, "show");
                        EXPECT_EQ(test.find(test.app().current_result->text.view()), nullptr)
                            << "the value is masked";
                      }},
        ClickCase{.name = "CreateWhileMaskedAndSettled",
                  .prepare =
                      [](FrameAfterClickTest& test) {
                        test.app().value_hidden = true;
                        test.settle();
                        test.headless().advance_time(2.0 * REVEAL_DURATION);
                      },
                  .clicked_id = "create",
                  .expect_shown =
                      [](FrameAfterClickTest& test) {
                        EXPECT_EQ(test.app().reveal_seen_count, test.app().created_count);
                        EXPECT_EQ(test.app().reveal_started_at, test.headless().time())
                            << "the reveal starts in the frame after the click";
                        EXPECT_TRUE(test.headless().last_output().repaint_after.has_value())
                            << "and keeps itself going";
                      }}),
    testing::CaseName{});

class IdleAfterClickTest : public AppFrameTest {};

TEST_F(IdleAfterClickTest, AfterTheFrameThatShowsAClickThePageIsIdle) {
  create_secret(app());
  settle();
  click_id("create");
  frame();
  EXPECT_FALSE(frame().repaint_after.has_value());
}

}  // namespace
}  // namespace voran::ui
