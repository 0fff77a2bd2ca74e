// Copy: refused after a parameter change, nothing without a result, and otherwise the copy with
// its status line and the repaint for the frame of the clear.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/recording_repaints.h"
#include "unit/ui/app_test.h"

namespace voran::ui {
namespace {

using Calls = std::vector<std::string>;

enum class Before : std::uint8_t { NoCreate, Create, CreateAndCopy };

class CopyAfterAParameterChange : public AppTest, public ::testing::WithParamInterface<Before> {};

// Refused whether or not there is a result to copy: the user is told to create first, and the
// clipboard, the clear schedule and the frame loop are left alone.
TEST_P(CopyAfterAParameterChange, IsRefusedWithoutTouchingTheClipboard) {
  if (GetParam() != Before::NoCreate) {
    create();
  }
  if (GetParam() == Before::CreateAndCopy) {
    clock.set({100, 0});
    copy();
    ASSERT_TRUE(app.clipboard_guard.pending.has_value());
  }
  const auto pending = app.clipboard_guard.pending;
  const auto window = app.clipboard_guard.owner_window;
  const std::u16string on_clipboard = clipboard_text();
  clipboard.clear_calls();
  repaints.clear();
  app.params_changed = true;
  app.status_is_error = true;
  clock.set({110, 0});

  copy();
  EXPECT_EQ(app.status, lines::PARAMS_CHANGED.english);
  EXPECT_FALSE(app.status_is_error);
  EXPECT_EQ(clipboard.calls(), Calls{});
  EXPECT_TRUE(repaints.requests().empty());
  EXPECT_EQ(app.clipboard_guard.pending, pending);
  EXPECT_EQ(app.clipboard_guard.owner_window, window);
  EXPECT_TRUE(clipboard_text() == on_clipboard);
}

INSTANTIATE_TEST_SUITE_P(Records, CopyAfterAParameterChange,
                         ::testing::Values(Before::NoCreate, Before::Create, Before::CreateAndCopy),
                         [](const ::testing::TestParamInfo<Before>& case_info) {
                           switch (case_info.param) {
                             case Before::NoCreate:
                               return "before_any_create";
                             case Before::Create:
                               return "with_a_result";
                             case Before::CreateAndCopy:
                               return "with_a_clear_pending";
                           }
                           return "unknown";
                         });

TEST_F(AppTest, CopyWithoutAResultChangesNothing) {
  create();
  copy();
  random.use(failing);
  create();  // the current result is gone; an error line shows
  ASSERT_FALSE(app.current_result);
  const std::string status = app.status;
  const auto pending = app.clipboard_guard.pending;
  clipboard.clear_calls();
  repaints.clear();
  clock.set({105, 0});

  copy();
  EXPECT_EQ(app.status, status);
  EXPECT_TRUE(app.status_is_error);
  EXPECT_EQ(clipboard.calls(), Calls{});
  EXPECT_TRUE(repaints.requests().empty());
  EXPECT_EQ(app.clipboard_guard.pending, pending);
  EXPECT_EQ(app.created_count, 1u);
}

TEST_F(AppTest, ACopyAsksForTheFrameThirtySecondsLater) {
  create();
  clock.set({100, 999'999'999});
  copy();
  EXPECT_EQ(app.status, lines::COPIED.english);
  EXPECT_FALSE(app.status_is_error);
  EXPECT_EQ(repaints.requests(),
            std::vector<testing::RepaintRequest>{testing::repaint_after(30, 0)});
  ASSERT_TRUE(app.clipboard_guard.pending.has_value());
  EXPECT_EQ(app.clipboard_guard.pending->due_at, (platform::Instant{130, 999'999'999}));
  EXPECT_EQ(clipboard_text().size(), 33u);  // 32 units and the terminator
}

TEST_F(AppTest, AFailedCopyIsAnErrorWithNoRepaint) {
  create();
  clipboard.fail("open_clipboard");
  copy();
  EXPECT_EQ(app.status, lines::CLIPBOARD_UNAVAILABLE.english);
  EXPECT_TRUE(app.status_is_error);
  EXPECT_TRUE(repaints.requests().empty());
  EXPECT_FALSE(app.clipboard_guard.pending.has_value());
}

}  // namespace
}  // namespace voran::ui
