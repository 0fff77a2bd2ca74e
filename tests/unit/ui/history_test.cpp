// The session history and the current result share each result: who holds it, and the moment its
// text is wiped, which is the release of its last holder and no other.
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "generator/shared_secret.h"
#include "unit/ui/app_test.h"

namespace voran::ui {
namespace {

using Kind = testing::MemoryEvent::Kind;

const void* text_of(const generator::SecretRef& result) {
  return result->text.data();
}

// What "Clear history" does: every entry released, then the list emptied.
void clear_history(App& app) {
  for (generator::SecretRef& entry : app.session_history) {
    generator::release_generated_secret(entry);
  }
  app.session_history.clear();
}

// The one release of `text` from event `from` on, all zero; fails when there is none or more.
void expect_wiped_once(const void* text, std::size_t from, const char* what) {
  const std::vector<testing::MemoryEvent> releases = events_at(text, Kind::Release, from);
  ASSERT_EQ(releases.size(), 1u) << what;
  EXPECT_TRUE(releases[0].all_zero) << what;
}

void expect_not_released(const void* text, std::size_t from, const char* what) {
  EXPECT_TRUE(events_at(text, Kind::Release, from).empty()) << what;
}

TEST_F(AppTest, TheEightyFirstCreateDropsTheOldestEntry) {
  std::vector<const generator::SharedGeneratedSecret*> made;
  create();
  const void* first_text = text_of(app.current_result);
  const std::size_t first_size = app.current_result->text.size();
  made.push_back(app.current_result.identity());
  for (std::size_t i = 1; i < HISTORY_LIMIT; ++i) {
    create();
    made.push_back(app.current_result.identity());
  }
  ASSERT_EQ(app.session_history.size(), HISTORY_LIMIT);
  expect_not_released(first_text, 0, "the oldest text before the 81st Create");

  const std::size_t mark = memory_mark();
  create();
  made.push_back(app.current_result.identity());

  ASSERT_EQ(app.session_history.size(), HISTORY_LIMIT);
  EXPECT_EQ(app.created_count, HISTORY_LIMIT + 1);
  EXPECT_EQ(app.session_history.front().identity(), app.current_result.identity());
  EXPECT_EQ(app.current_result.holder_count(), 2u);
  for (std::size_t i = 0; i < HISTORY_LIMIT; ++i) {
    EXPECT_EQ(app.session_history[i].identity(), made[made.size() - 1 - i]) << "entry " << i;
  }
  EXPECT_EQ(app.session_history.back().holder_count(), 1u);
  expect_wiped_once(first_text, mark, "the oldest text");
  EXPECT_TRUE(testing::wiped_after(mark, first_text, first_size));
}

// Each text is wiped when its last holder lets go: the current result and the history entry may
// let go in either order.
TEST_F(AppTest, ASharedTextIsWipedOnlyAtItsLastRelease) {
  create();
  const void* a = text_of(app.current_result);
  EXPECT_EQ(app.current_result.holder_count(), 2u);

  std::size_t mark = memory_mark();
  create();  // A's current holder lets go; its history entry keeps it.
  const void* b = text_of(app.current_result);
  expect_not_released(a, mark, "A while its history entry holds it");
  EXPECT_EQ(app.session_history[1].holder_count(), 1u);
  EXPECT_EQ(app.current_result.holder_count(), 2u);

  mark = memory_mark();
  clear_history(app);  // A's last holder; B's first of two.
  expect_wiped_once(a, mark, "A at the release of its history entry");
  expect_not_released(b, mark, "B while it is the current result");
  ASSERT_TRUE(app.current_result);
  EXPECT_EQ(app.current_result.holder_count(), 1u);
  EXPECT_EQ(app.current_result->text.size(), 32u);

  mark = memory_mark();
  create();  // B's last holder is the current result it was.
  expect_wiped_once(b, mark, "B at the release of the current result");
  ASSERT_EQ(app.session_history.size(), 1u);
  EXPECT_EQ(app.session_history.front().identity(), app.current_result.identity());
  EXPECT_EQ(app.current_result.holder_count(), 2u);
}

TEST_F(AppTest, ClearingTheHistoryKeepsTheCurrentResult) {
  create();
  create();
  create();
  const auto* current = app.current_result.identity();
  const void* current_text = text_of(app.current_result);
  const std::vector<const void*> older{text_of(app.session_history[1]),
                                       text_of(app.session_history[2])};
  const std::size_t mark = memory_mark();
  clear_history(app);
  EXPECT_TRUE(app.session_history.empty());
  EXPECT_EQ(app.current_result.identity(), current);
  EXPECT_EQ(app.current_result.holder_count(), 1u);
  expect_not_released(current_text, mark, "the current text");
  for (const void* text : older) {
    expect_wiped_once(text, mark, "an older text");
  }

  create();
  ASSERT_EQ(app.session_history.size(), 1u);
  EXPECT_EQ(app.session_history.front().identity(), app.current_result.identity());
}

// At the end of the run every text is wiped exactly once, including the one the current result
// shares with the newest entry, and so is the escaped form.
TEST_F(AppTest, ExitWipesEveryTextExactlyOnce) {
  for (int i = 0; i < 5; ++i) {
    create();
  }
  std::vector<const void*> texts;
  for (const generator::SecretRef& entry : app.session_history) {
    texts.push_back(text_of(entry));
  }
  const void* escaped = app.escaped_value.data();
  const std::size_t mark = memory_mark();
  destroy_app(app);
  for (const void* text : texts) {
    expect_wiped_once(text, mark, "a history text");
  }
  expect_wiped_once(escaped, mark, "the escaped form");
  std::size_t releases = 0;
  for (std::size_t i = mark; i < testing::memory_events().size(); ++i) {
    if (testing::memory_events()[i].kind == Kind::Release) {
      ++releases;
    }
  }
  EXPECT_EQ(releases, texts.size() + 1) << "a secret buffer other than these was released";
  EXPECT_EQ(testing::live_secret_blocks(), 0u);
  EXPECT_FALSE(app.current_result);
  EXPECT_TRUE(app.session_history.empty());
  EXPECT_TRUE(app.escaped_value.empty());
}

}  // namespace
}  // namespace voran::ui
