// The fixture of the clipboard tests. Whatever a test does, afterwards no block of the program's
// own may be left behind: each was freed, was all zero at that moment and was zeroed through the
// memory-wiping routine, unless the clipboard accepted it; every secret buffer was all zero when
// released; and nothing was done that a real clipboard forbids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clipboard/clipboard_guard.h"
#include "support/fake_clipboard.h"
#include "support/fake_clock.h"
#include "support/memory_recorder.h"

namespace voran::clipboard {

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::clear_memory_events();
    clock.on_read = [this] { clipboard.note("now"); };
  }

  void TearDown() override {
    EXPECT_EQ(clipboard.misuses(), std::vector<std::string>{});
    for (const testing::FakeBlock& block : clipboard.blocks()) {
      EXPECT_NE(block.state, testing::FakeBlock::State::Live) << block.label << " leaked";
      if (block.state == testing::FakeBlock::State::FreedByProgram && !allow_unwiped_blocks) {
        EXPECT_TRUE(block.zero_at_free) << block.label << " was not all zero when freed";
        EXPECT_TRUE(testing::wiped_after(0, block.memory, block.bytes))
            << block.label << " was not zeroed through the wiping routine";
      }
    }
    EXPECT_EQ(testing::live_secret_blocks(), 0u);
    for (const testing::MemoryEvent& release :
         testing::memory_events_of(testing::MemoryEvent::Kind::Release)) {
      EXPECT_TRUE(release.all_zero) << "a secret buffer of " << release.bytes << " bytes";
    }
  }

  std::u16string clipboard_text() const { return clipboard.unicode_text(); }

  testing::FakeClipboard clipboard;
  testing::FakeClock clock{{100, 0}};
  ClipboardGuard guard;
  // For the test whose clean-up cannot lock a block: it is freed without being zeroed.
  bool allow_unwiped_blocks = false;
};

// The formats the fake gives the flags: registered in this order by the first copy.
inline constexpr std::uint32_t HISTORY_FLAG_FORMAT =
    testing::FakeClipboard::FIRST_REGISTERED_FORMAT;
inline constexpr std::uint32_t CLOUD_FLAG_FORMAT = HISTORY_FLAG_FORMAT + 1;

}  // namespace voran::clipboard
