// The guards of the clipboard's paired calls: an opened clipboard is closed exactly once, when its
// guard goes or when it is closed early; a block of ours is wiped and freed exactly once, by its
// last holder, unless the clipboard accepted it. A marker call after each step shows where the
// paired call came.
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "clipboard/global_block.h"
#include "clipboard/opened_clipboard.h"
#include "support/case_name.h"
#include "unit/clipboard/clipboard_test.h"

namespace voran::clipboard {
namespace {

using Calls = std::vector<std::string>;

// Four bytes, so the allocation in MADE is logged with size 4.
constexpr std::array<std::byte, 4> SOME_BYTES{std::byte{1}, std::byte{2}, std::byte{3},
                                              std::byte{4}};

// Something harmless to call, to mark a moment in the log.
void mark(platform::ClipboardApi& api) {
  (void)api.clipboard_sequence_number();
}
// The log entry that mark() leaves; where it stands among the expected calls shows whether a close
// or a free came before or after that moment.
const std::string MARK = "clipboard_sequence_number";

// One scenario: name labels the test through PrintTo and CaseName, use drives the clipboard, and
// calls is the exact log it must produce.
struct PairedCase {
  const char* name;
  // Runs with the owner window w1 made and the log empty.
  void (*use)(testing::FakeClipboard& clipboard, platform::WindowHandle window);
  Calls calls;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const PairedCase& c, std::ostream* out) {
  *out << c.name;
}

// What alloc_global_copy logs for SOME_BYTES: allocate 4 bytes as block b1, lock it to write,
// unlock.
const Calls MADE{"global_alloc_moveable(4)", "global_lock(b1)", "global_unlock(b1)"};
// What an OwnedBlock leaves behind when it goes: lock to wipe, unlock, free.
const Calls WIPED_AND_FREED{"global_lock(b1)", "global_unlock(b1)", "global_free(b1)"};

// Concatenates expected logs in the given order.
Calls join(std::initializer_list<Calls> parts) {
  Calls out;
  for (const Calls& part : parts) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

class PairedCallsTest : public ClipboardTest, public ::testing::WithParamInterface<PairedCase> {};

TEST_P(PairedCallsTest, EachPairedCallComesOnceAndInPlace) {
  const PairedCase& c = GetParam();
  // The window is made before the log is cleared, so its creation is not in the expected calls; it
  // is destroyed after the check for the same reason.
  platform::WindowHandle window = clipboard.create_owner_window();
  clipboard.clear_calls();
  c.use(clipboard, window);
  EXPECT_EQ(clipboard.calls(), c.calls);
  // Whatever the scenario did, the clipboard must be closed by the time use returns.
  EXPECT_FALSE(clipboard.is_open());
  clipboard.destroy_window(window);
}

INSTANTIATE_TEST_SUITE_P(
    Guards, PairedCallsTest,
    ::testing::Values(
        PairedCase{.name = "clipboard_closes_when_its_guard_goes",
                   .use =
                       [](testing::FakeClipboard& clipboard, platform::WindowHandle window) {
                         {
                           // The inner scope ends the guard between the two marks, so
                           // close_clipboard must come exactly between them.
                           const std::optional<OpenedClipboard> opened =
                               open_clipboard(clipboard, window);
                           ASSERT_TRUE(opened.has_value());
                           mark(clipboard);
                         }
                         mark(clipboard);
                       },
                   .calls = {"open_clipboard(w1)", MARK, "close_clipboard", MARK}},
        PairedCase{.name = "clipboard_closed_early_is_not_closed_again",
                   .use =
                       [](testing::FakeClipboard& clipboard, platform::WindowHandle window) {
                         std::optional<OpenedClipboard> opened = open_clipboard(clipboard, window);
                         ASSERT_TRUE(opened.has_value());
                         opened->close();
                         mark(clipboard);
                         // The second close, and the guard going at the end of the lambda, must
                         // add nothing: the log ends at the MARK.
                         opened->close();
                       },
                   .calls = {"open_clipboard(w1)", "close_clipboard", MARK}},
        PairedCase{.name = "clipboard_that_did_not_open_is_not_closed",
                   .use =
                       [](testing::FakeClipboard& clipboard, platform::WindowHandle window) {
                         clipboard.fail("open_clipboard");
                         // With the opening failed, no guard exists, so no close_clipboard
                         // follows.
                         EXPECT_FALSE(open_clipboard(clipboard, window).has_value());
                       },
                   .calls = {"open_clipboard(w1)"}},
        PairedCase{.name = "block_is_wiped_and_freed_when_it_goes",
                   .use =
                       [](testing::FakeClipboard& clipboard, platform::WindowHandle) {
                         {
                           const std::optional<OwnedBlock> block =
                               alloc_global_copy(clipboard, SOME_BYTES);
                           ASSERT_TRUE(block.has_value());
                           mark(clipboard);
                         }
                         mark(clipboard);
                       },
                   .calls = join({MADE, {MARK}, WIPED_AND_FREED, {MARK}})},
        PairedCase{.name = "moved_block_is_freed_once_by_its_last_holder",
                   .use =
                       [](testing::FakeClipboard& clipboard, platform::WindowHandle) {
                         std::optional<OwnedBlock> block = alloc_global_copy(clipboard, SOME_BYTES);
                         ASSERT_TRUE(block.has_value());
                         {
                           // Moving the block out leaves a moved-from OwnedBlock in the optional,
                           // which outlives holder; only one wipe-and-free appears, between the
                           // marks, so the moved-from one does nothing when it goes.
                           const OwnedBlock holder = std::move(*block);
                           mark(clipboard);
                         }
                         mark(clipboard);
                       },
                   .calls = join({MADE, {MARK}, WIPED_AND_FREED, {MARK}})},
        PairedCase{
            .name = "refused_block_is_freed_before_the_caller_goes_on",
            .use =
                [](testing::FakeClipboard& clipboard, platform::WindowHandle window) {
                  std::optional<OwnedBlock> block = alloc_global_copy(clipboard, SOME_BYTES);
                  ASSERT_TRUE(block.has_value());
                  const std::optional<OpenedClipboard> opened = open_clipboard(clipboard, window);
                  // The clipboard must be emptied while open and before data is set, as the
                  // expected log shows.
                  ASSERT_TRUE(clipboard.empty_clipboard());
                  clipboard.fail("set_clipboard_data");
                  // The block is given up by value; when it is refused, the wipe and free come
                  // before set_clipboard_handle returns, so before the MARK, while the close waits
                  // until opened goes after it.
                  EXPECT_EQ(
                      set_clipboard_handle(std::move(*block), platform::CF_UNICODETEXT_FORMAT),
                      HandOverOutcome::Refused);
                  mark(clipboard);
                },
            .calls = join({MADE,
                           {"open_clipboard(w1)", "empty_clipboard", "set_clipboard_data(13, b1)"},
                           WIPED_AND_FREED,
                           {MARK, "close_clipboard"}})},
        PairedCase{.name = "accepted_block_is_never_touched_again",
                   .use =
                       [](testing::FakeClipboard& clipboard, platform::WindowHandle window) {
                         std::optional<OwnedBlock> block = alloc_global_copy(clipboard, SOME_BYTES);
                         ASSERT_TRUE(block.has_value());
                         const std::optional<OpenedClipboard> opened =
                             open_clipboard(clipboard, window);
                         ASSERT_TRUE(clipboard.empty_clipboard());
                         // Once accepted, no lock, unlock or free of b1 follows
                         // set_clipboard_data: the block is no longer ours to touch.
                         EXPECT_EQ(set_clipboard_handle(std::move(*block),
                                                        platform::CF_UNICODETEXT_FORMAT),
                                   HandOverOutcome::Accepted);
                         mark(clipboard);
                       },
                   .calls = join({MADE,
                                  {"open_clipboard(w1)", "empty_clipboard",
                                   "set_clipboard_data(13, b1)", MARK, "close_clipboard"}})}),
    testing::CaseName{});

}  // namespace
}  // namespace voran::clipboard
