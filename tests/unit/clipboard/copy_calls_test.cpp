// The calls a copy makes, in order, when it succeeds and when any one of them fails; and what a
// failure leaves: no copy, the earlier clear still pending, the clipboard closed and no block of
// ours unwiped.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "clipboard/copy.h"
#include "support/case_name.h"
#include "unit/clipboard/clipboard_test.h"

namespace voran::clipboard {
namespace {

using Calls = std::vector<std::string>;

// Three units and the terminator: an 8-byte block.
constexpr std::string_view TEXT = "abc";

// The earlier copy in SetUp made b1 to b3 and w1; the copy under test makes b4 for its text, b5
// and b6 for the flags, and w2. 49152 and 49153 are the flag formats.
const Calls SUCCESS{
    "now",
    "global_alloc_moveable(8)",
    "global_lock(b4)",
    "global_unlock(b4)",
    "create_owner_window",
    "open_clipboard(w2)",
    "empty_clipboard",
    "register_clipboard_format(CanIncludeInClipboardHistory)",
    "global_alloc_moveable(4)",
    "global_lock(b5)",
    "global_unlock(b5)",
    "set_clipboard_data(49152, b5)",
    "register_clipboard_format(CanUploadToCloudClipboard)",
    "global_alloc_moveable(4)",
    "global_lock(b6)",
    "global_unlock(b6)",
    "set_clipboard_data(49153, b6)",
    "set_clipboard_data(13, b4)",
    "clipboard_sequence_number",
    "close_clipboard",
    "clipboard_sequence_number",
};

// The three calls that clean up one block: lock it to zero its bytes, unlock it, free it. For
// example "b4" gives global_lock(b4), global_unlock(b4), global_free(b4).
Calls wipe_and_free(const std::string& block) {
  return {"global_lock(" + block + ")", "global_unlock(" + block + ")",
          "global_free(" + block + ")"};
}

// Concatenates the call lists in the order given.
Calls join(std::initializer_list<Calls> parts) {
  Calls out;
  for (const Calls& part : parts) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// A one-call list, so a close can be spliced between block clean-ups in the expected logs.
const Calls CLOSE{"close_clipboard"};

// The successful calls up to and including the `occurrence`-th call of `call`.
Calls success_through(std::string_view call, std::size_t occurrence) {
  // Each entry's name is the part before '('. An entry without '(' such as "now" is compared
  // whole, because find gives npos and substr keeps everything. `occurrence` counts down on each
  // match and must start at 1 or more. For example ("global_lock", 2) stops at global_lock(b5),
  // the tenth entry.
  Calls out;
  for (const std::string& entry : SUCCESS) {
    out.push_back(entry);
    if (std::string_view(entry).substr(0, entry.find('(')) == call && --occurrence == 0) {
      return out;
    }
  }
  // Without a match the failure is reported and the whole of SUCCESS comes back, so the case also
  // fails on the call log.
  ADD_FAILURE() << "a successful copy makes no call " << call << " #" << occurrence;
  return out;
}

// An earlier copy, taken at 5 s, leaves its own clear pending. The copy under test then runs at 20
// s with no owner window, so it creates w2 and every step can be made to fail.
class CopyAfterAnEarlierCopy : public ClipboardTest {
 protected:
  void SetUp() override {
    ClipboardTest::SetUp();
    clock.set({5, 0});
    ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, "earlier"), CopyOutcome::Copied);
    // Kept, together with the content and sequence number, so that every failure can be shown to
    // leave the earlier copy and its clear exactly as they were.
    earlier = *guard.pending;
    earlier_content = clipboard.content();
    earlier_sequence = clipboard.sequence();
    // With no window yet, every step of the next copy can be made to fail.
    guard.owner_window = nullptr;
    clipboard.clear_calls();
    // Drops the earlier copy's memory events, so the one Allocate event the failure test expects
    // belongs to the copy under test.
    testing::clear_memory_events();
    clock.set({20, 0});
  }

  // True when the sequence number is unchanged and the same formats with the same bytes are
  // present in the same order. The size check comes first, so std::equal never reads past the end
  // of `earlier_content`.
  bool clipboard_untouched() const {
    const auto& now = clipboard.content();
    return clipboard.sequence() == earlier_sequence && now.size() == earlier_content.size() &&
           std::equal(now.begin(), now.end(), earlier_content.begin(),
                      [](const testing::FakeFormat& a, const testing::FakeFormat& b) {
                        return a.format == b.format && a.bytes == b.bytes;
                      });
  }

  // The formats currently on the clipboard, in the order the fake holds them.
  std::vector<std::uint32_t> formats() const {
    std::vector<std::uint32_t> out;
    for (const testing::FakeFormat& f : clipboard.content()) {
      out.push_back(f.format);
    }
    return out;
  }

  PendingClear earlier;
  std::vector<testing::FakeFormat> earlier_content;
  std::uint32_t earlier_sequence = 0;
};

// At 20 s both deadlines fall at 50 s, 30 s later. Both flags are four zero bytes, and the text is
// "abc" plus a terminator: four UTF-16 units, the 8-byte block b4.
TEST_F(CopyAfterAnEarlierCopy, SucceedsWithTheseCallsAndReplacesTheEarlierClear) {
  ASSERT_EQ(copy_to_clipboard(clipboard, clock, guard, TEXT), CopyOutcome::Copied);
  EXPECT_EQ(clipboard.calls(), SUCCESS);
  EXPECT_FALSE(clipboard.is_open());
  EXPECT_EQ(formats(), (std::vector<std::uint32_t>{HISTORY_FLAG_FORMAT, CLOUD_FLAG_FORMAT,
                                                   platform::CF_UNICODETEXT_FORMAT}));
  for (const std::uint32_t flag : {HISTORY_FLAG_FORMAT, CLOUD_FLAG_FORMAT}) {
    ASSERT_NE(clipboard.find(flag), nullptr);
    EXPECT_EQ(clipboard.find(flag)->bytes, std::vector<std::byte>(4, std::byte{0}));  // "may not"
  }
  EXPECT_EQ(clipboard_text(), std::u16string(u"abc").append(1, u'\0'));
  ASSERT_TRUE(guard.pending.has_value());
  EXPECT_EQ(
      *guard.pending,
      (PendingClear{.due_at = {50, 0}, .next_try_at = {50, 0}, .sequence = clipboard.sequence()}));
  // The guard keeps the window this copy created, w2, not the cleared slot.
  EXPECT_EQ(clipboard.window_label(guard.owner_window), "w2");
}

enum class Left : std::uint8_t {
  Untouched,  // as the earlier copy left it
  Emptied,    // emptied, holding only the formats of the case
};

// One failure: `call` is a bare call name, and `formats` is checked only when `left` is Emptied.
struct FailureCase {
  const char* name;
  const char* call;
  // Which call of that name fails: 1 for the first.
  std::size_t occurrence;
  Calls after;  // the calls after the failing one
  Left left;
  std::vector<std::uint32_t> formats{};  // Emptied: what it holds
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class CopyFailureTest : public CopyAfterAnEarlierCopy,
                        public ::testing::WithParamInterface<FailureCase> {};

// Every failure reports ClipboardUnavailable, and the log must be the successful calls up to and
// including the failing one, followed by `after`.
TEST_P(CopyFailureTest, FailsCleansUpAndKeepsTheEarlierClear) {
  const FailureCase& c = GetParam();
  clipboard.fail(c.call, c.occurrence);
  EXPECT_EQ(copy_to_clipboard(clipboard, clock, guard, TEXT), CopyOutcome::ClipboardUnavailable);

  EXPECT_EQ(clipboard.calls(), join({success_through(c.call, c.occurrence), c.after}));
  EXPECT_FALSE(clipboard.is_open());
  // Failures up to and including empty_clipboard leave the earlier copy untouched. After a
  // successful empty, only the flags set before the failure remain, and each must still be four
  // zero bytes.
  if (c.left == Left::Untouched) {
    EXPECT_TRUE(clipboard_untouched());
  } else {
    EXPECT_EQ(formats(), c.formats);
    for (const testing::FakeFormat& flag : clipboard.content()) {
      EXPECT_EQ(flag.bytes, std::vector<std::byte>(4, std::byte{0}));
    }
  }
  // A failed copy neither replaces nor drops the earlier copy's pending clear.
  EXPECT_EQ(guard.pending, earlier);
  const auto blocks = clipboard.blocks();
  // The earlier copy made b1 to b3, so index 3 is this copy's text block b4. When the text
  // allocation itself failed, there may be no such block to check.
  if (blocks.size() > 3) {
    EXPECT_EQ(blocks[3].state, testing::FakeBlock::State::FreedByProgram) << "the text block";
  }
  // The UTF-16 copy was made (and, as the fixture checks, released all zero).
  const auto secret = testing::memory_events_of(testing::MemoryEvent::Kind::Allocate);
  // Exactly one secret allocation of 8 bytes: the UTF-16 form of "abc" with its terminator,
  // present even when the first global allocation fails.
  ASSERT_EQ(secret.size(), 1u);
  EXPECT_EQ(secret[0].bytes, 8u);
}

// Before the open succeeds, only b4 is cleaned up. Once open, a flag block that was allocated but
// not handed over is cleaned first, then the clipboard closes, then b4 is cleaned. Registration
// and allocation failures leave no flag block to clean. When setting the text fails, b4 is cleaned
// before the close.
INSTANTIATE_TEST_SUITE_P(
    EachStep, CopyFailureTest,
    ::testing::Values(FailureCase{.name = "text_alloc",
                                  .call = "global_alloc_moveable",
                                  .occurrence = 1,
                                  .after = {},
                                  .left = Left::Untouched},
                      FailureCase{.name = "text_lock",
                                  .call = "global_lock",
                                  .occurrence = 1,
                                  .after = wipe_and_free("b4"),
                                  .left = Left::Untouched},
                      FailureCase{.name = "owner_window",
                                  .call = "create_owner_window",
                                  .occurrence = 1,
                                  .after = wipe_and_free("b4"),
                                  .left = Left::Untouched},
                      FailureCase{.name = "open",
                                  .call = "open_clipboard",
                                  .occurrence = 1,
                                  .after = wipe_and_free("b4"),
                                  .left = Left::Untouched},
                      FailureCase{.name = "empty",
                                  .call = "empty_clipboard",
                                  .occurrence = 1,
                                  .after = join({CLOSE, wipe_and_free("b4")}),
                                  .left = Left::Untouched},
                      FailureCase{.name = "history_flag_registration",
                                  .call = "register_clipboard_format",
                                  .occurrence = 1,
                                  .after = join({CLOSE, wipe_and_free("b4")}),
                                  .left = Left::Emptied},
                      FailureCase{.name = "history_flag_alloc",
                                  .call = "global_alloc_moveable",
                                  .occurrence = 2,
                                  .after = join({CLOSE, wipe_and_free("b4")}),
                                  .left = Left::Emptied},
                      FailureCase{.name = "history_flag_lock",
                                  .call = "global_lock",
                                  .occurrence = 2,
                                  .after = join({wipe_and_free("b5"), CLOSE, wipe_and_free("b4")}),
                                  .left = Left::Emptied},
                      FailureCase{.name = "history_flag_set",
                                  .call = "set_clipboard_data",
                                  .occurrence = 1,
                                  .after = join({wipe_and_free("b5"), CLOSE, wipe_and_free("b4")}),
                                  .left = Left::Emptied},
                      FailureCase{.name = "cloud_flag_registration",
                                  .call = "register_clipboard_format",
                                  .occurrence = 2,
                                  .after = join({CLOSE, wipe_and_free("b4")}),
                                  .left = Left::Emptied,
                                  .formats = {HISTORY_FLAG_FORMAT}},
                      FailureCase{.name = "cloud_flag_alloc",
                                  .call = "global_alloc_moveable",
                                  .occurrence = 3,
                                  .after = join({CLOSE, wipe_and_free("b4")}),
                                  .left = Left::Emptied,
                                  .formats = {HISTORY_FLAG_FORMAT}},
                      FailureCase{.name = "cloud_flag_lock",
                                  .call = "global_lock",
                                  .occurrence = 3,
                                  .after = join({wipe_and_free("b6"), CLOSE, wipe_and_free("b4")}),
                                  .left = Left::Emptied,
                                  .formats = {HISTORY_FLAG_FORMAT}},
                      FailureCase{.name = "cloud_flag_set",
                                  .call = "set_clipboard_data",
                                  .occurrence = 2,
                                  .after = join({wipe_and_free("b6"), CLOSE, wipe_and_free("b4")}),
                                  .left = Left::Emptied,
                                  .formats = {HISTORY_FLAG_FORMAT}},
                      FailureCase{.name = "text_set",
                                  .call = "set_clipboard_data",
                                  .occurrence = 3,
                                  .after = join({wipe_and_free("b4"), CLOSE}),
                                  .left = Left::Emptied,
                                  .formats = {HISTORY_FLAG_FORMAT, CLOUD_FLAG_FORMAT}}),
    testing::CaseName{});

// After the window cannot be created, the guard holds no handle.
TEST_F(CopyAfterAnEarlierCopy, WindowThatCannotBeCreatedLeavesTheSlotEmpty) {
  clipboard.fail("create_owner_window");
  EXPECT_EQ(copy_to_clipboard(clipboard, clock, guard, TEXT), CopyOutcome::ClipboardUnavailable);
  EXPECT_EQ(guard.owner_window, nullptr);
}

// A block that cannot be locked again cannot be wiped, but it is still freed.
TEST_F(CopyAfterAnEarlierCopy, BlockIsFreedWhenItCannotBeLockedForWiping) {
  // The open fails, and so does the second global_lock, the one the clean-up uses to zero b4. The
  // log then shows b4 freed straight after the failed lock, with no unlock, and
  // `allow_unwiped_blocks` lets TearDown accept the unzeroed block.
  allow_unwiped_blocks = true;
  clipboard.fail("open_clipboard");
  clipboard.fail("global_lock", 2);
  EXPECT_EQ(copy_to_clipboard(clipboard, clock, guard, TEXT), CopyOutcome::ClipboardUnavailable);
  EXPECT_EQ(clipboard.calls(),
            join({success_through("open_clipboard", 1), {"global_lock(b4)", "global_free(b4)"}}));
  // b4 is still freed by the program, and the earlier clear stays pending.
  EXPECT_EQ(clipboard.blocks().at(3).state, testing::FakeBlock::State::FreedByProgram);
  EXPECT_EQ(guard.pending, earlier);
}

}  // namespace
}  // namespace voran::clipboard
