/*
 * Implements the test's clipboard behind ClipboardApi. Each override first logs itself in calls_,
 * then checks for misuse, then asks fails() whether the test scheduled a failure, and only then
 * changes state. Blocks stay in blocks_ for the fake's whole life, so a freed or handed-over
 * handle is still recognised and reported by its label rather than as unknown. Clipboard content
 * is a copy of a block's bytes, kept in content_ beside content_blocks_, which points back to the
 * block so it can be marked released when its format is replaced or the clipboard is emptied. The
 * expected order is open_clipboard, empty_clipboard, set_clipboard_data, close_clipboard; skipping
 * the empty is noted as misuse.
 */
#include "support/fake_clipboard.h"

#include <algorithm>
#include <array>
#include <utility>

#include <gtest/gtest.h>

namespace voran::testing {
namespace {

// What fresh memory from the system may hold: anything but zero.
constexpr std::byte FRESH_MEMORY{0xA5};

// Only these names may be passed to fail; the others are calls the system does not fail.
constexpr std::array<std::string_view, 7> CALLS_THAT_CAN_FAIL{
    "create_owner_window", "open_clipboard",        "empty_clipboard", "register_clipboard_format",
    "set_clipboard_data",  "global_alloc_moveable", "global_lock",
};

// Format names are ASCII; anything else shows as '?'.
std::string printable(std::u16string_view name) {
  std::string out;
  for (const char16_t unit : name) {
    out.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
  }
  return out;
}

}  // namespace

FakeClipboard::FakeClipboard() = default;
FakeClipboard::~FakeClipboard() = default;

void FakeClipboard::fail(std::string_view call, std::size_t occurrence) {
  // An occurrence of zero would point at a call already made, so it is refused too.
  if (std::ranges::find(CALLS_THAT_CAN_FAIL, call) == CALLS_THAT_CAN_FAIL.end() ||
      occurrence == 0) {
    ADD_FAILURE() << "the fake clipboard cannot fail " << call << " #" << occurrence;
    return;
  }
  // Failure positions are absolute counts: after two open_clipboard calls, fail("open_clipboard",
  // 1) stores at = 2 + 1 = 3, and the third call overall fails.
  std::size_t seen = 0;
  // counts_ holds at most one entry per name, because fails adds one only when the name is absent.
  for (const auto& [name, count] : counts_) {
    if (name == call) {
      seen = count;
    }
  }
  // Failures are never removed; once a call's count passes `at`, the entry simply never matches
  // again.
  failures_.push_back({std::string(call), seen + occurrence});
}

bool FakeClipboard::fails(std::string_view call) {
  auto counted = std::ranges::find_if(counts_, [&](const auto& c) { return c.first == call; });
  if (counted == counts_.end()) {
    counts_.emplace_back(std::string(call), 0);
    counted = counts_.end() - 1;
  }
  // A call counts only when it reaches fails: open_clipboard refused as a misuse returns earlier
  // and does not advance its count.
  const std::size_t count = ++counted->second;
  return std::ranges::any_of(failures_,
                             [&](const Failure& f) { return f.call == call && f.at == count; });
}

void FakeClipboard::write_as_other_program(std::uint32_t format, std::vector<std::byte> bytes) {
  if (is_open()) {
    ADD_FAILURE() << "another program cannot write while the clipboard is open";
    return;
  }
  // Our blocks on the clipboard become ReleasedBySystem before the other program's data replaces
  // them.
  drop_content();
  content_.push_back({format, std::move(bytes)});
  // A null entry marks data that no block of ours backs, so drop_content and format replacement
  // skip it.
  content_blocks_.push_back(nullptr);
  // clipboard_owner then answers null, which matches none of the fake's windows.
  owner_ = nullptr;
  sequence_ += 2;  // its EmptyClipboard and its SetClipboardData
}

const FakeFormat* FakeClipboard::find(std::uint32_t format) const {
  const auto found = std::ranges::find(content_, format, &FakeFormat::format);
  return found == content_.end() ? nullptr : &*found;
}

std::u16string FakeClipboard::unicode_text() const {
  const FakeFormat* text = find(platform::CF_UNICODETEXT_FORMAT);
  if (text == nullptr) {
    return {};
  }
  // Bytes are read as little-endian pairs and an odd trailing byte is dropped: 'x', 0, 0, 0 gives
  // u"x\0".
  std::u16string units(text->bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(std::to_integer<unsigned>(text->bytes[2 * i]) |
                                     std::to_integer<unsigned>(text->bytes[2 * i + 1]) << 8);
  }
  return units;
}

std::string FakeClipboard::window_label(platform::WindowHandle window) const {
  if (window == nullptr) {
    return "";
  }
  for (const Window& w : windows_) {
    if (w.identity.get() == window) {
      return w.label;
    }
  }
  return "?";
}

std::vector<FakeBlock> FakeClipboard::blocks() const {
  std::vector<FakeBlock> out;
  for (const auto& block : blocks_) {
    out.push_back(block->info);
  }
  return out;
}

std::string FakeClipboard::block_label(platform::GlobalHandle handle) const {
  for (const auto& block : blocks_) {
    if (block.get() == handle) {
      return block->info.label;
    }
  }
  // A null handle is logged as "null" and an unknown one as "?", so the call log still shows what
  // was passed.
  return handle == nullptr ? "null" : "?";
}

FakeClipboard::Block* FakeClipboard::find_block(platform::GlobalHandle handle,
                                                std::string_view call) {
  for (const auto& block : blocks_) {
    if (block.get() == handle) {
      // Handed-over and freed blocks are still in blocks_, so using them is reported by label,
      // apart from foreign handles.
      if (block->info.state != FakeBlock::State::Live) {
        misuses_.push_back(std::string(call) + " of " + block->info.label +
                           ", which is no longer the program's");
        return nullptr;
      }
      return block.get();
    }
  }
  misuses_.push_back(std::string(call) + " of a handle never allocated");
  return nullptr;
}

void FakeClipboard::drop_content() {
  for (Block* block : content_blocks_) {
    if (block != nullptr) {
      block->info.state = FakeBlock::State::ReleasedBySystem;
      block->memory.reset();
    }
  }
  content_.clear();
  content_blocks_.clear();
}

platform::WindowHandle FakeClipboard::create_owner_window() {
  calls_.emplace_back("create_owner_window");
  if (fails("create_owner_window")) {
    return nullptr;
  }
  // The heap char gives each window a distinct address for as long as windows_ keeps it; destroyed
  // windows stay listed, so labels never repeat.
  windows_.push_back({std::make_unique<char>(), "w" + std::to_string(windows_.size() + 1)});
  return windows_.back().identity.get();
}

void FakeClipboard::destroy_window(platform::WindowHandle window) {
  calls_.push_back("destroy_window(" + window_label(window) + ")");
  for (Window& w : windows_) {
    // A second destroy of the same window finds no live match and falls through to the misuse.
    if (w.identity.get() == window && !w.destroyed) {
      w.destroyed = true;
      return;
    }
  }
  misuses_.push_back("destroy_window of a window that does not exist");
}

bool FakeClipboard::open_clipboard(platform::WindowHandle window) {
  calls_.push_back("open_clipboard(" + window_label(window) + ")");
  const bool exists = std::ranges::any_of(
      windows_, [&](const Window& w) { return w.identity.get() == window && !w.destroyed; });
  if (!exists) {
    misuses_.push_back("open_clipboard with a window that does not exist");
    return false;
  }
  if (is_open()) {
    misuses_.push_back("open_clipboard while it is open");
    return false;
  }
  if (fails("open_clipboard")) {
    return false;
  }
  opened_by_ = window;
  // Reset at every open, so set_clipboard_data demands an empty within this same open.
  emptied_while_open_ = false;
  return true;
}

bool FakeClipboard::empty_clipboard() {
  calls_.emplace_back("empty_clipboard");
  if (!is_open()) {
    misuses_.push_back("empty_clipboard while it is closed");
    return false;
  }
  if (fails("empty_clipboard")) {
    return false;
  }
  drop_content();
  // Emptying makes the opener the owner, which set_clipboard_data checks.
  owner_ = opened_by_;
  emptied_while_open_ = true;
  ++sequence_;
  return true;
}

std::uint32_t FakeClipboard::register_clipboard_format(std::u16string_view name) {
  calls_.push_back("register_clipboard_format(" + printable(name) + ")");
  if (fails("register_clipboard_format")) {
    return 0;
  }
  // A repeated name keeps its first number: registering "A", "B", "A" gives 0xC000, 0xC001,
  // 0xC000.
  auto found = std::ranges::find(registered_, name);
  if (found == registered_.end()) {
    registered_.emplace_back(name);
    found = registered_.end() - 1;
  }
  return FIRST_REGISTERED_FORMAT + static_cast<std::uint32_t>(found - registered_.begin());
}

platform::GlobalHandle FakeClipboard::set_clipboard_data(std::uint32_t format,
                                                         platform::GlobalHandle handle) {
  calls_.push_back("set_clipboard_data(" + std::to_string(format) + ", " + block_label(handle) +
                   ")");
  Block* block = find_block(handle, "set_clipboard_data");
  if (block == nullptr) {
    return nullptr;
  }
  if (!is_open()) {
    misuses_.push_back("set_clipboard_data while the clipboard is closed");
    return nullptr;
  }
  // Only noted: the data is still accepted below.
  if (!emptied_while_open_ || owner_ != opened_by_) {
    misuses_.push_back("set_clipboard_data without emptying the clipboard first");
  }
  // Also only noted; the block is taken over while locked.
  if (block->locks != 0) {
    misuses_.push_back("set_clipboard_data of the locked block " + block->info.label);
  }
  if (fails("set_clipboard_data")) {
    return nullptr;
  }
  // The bytes are copied now, spanning info.bytes rather than the allocation, so content() keeps
  // what was set even if the memory changes later.
  FakeFormat accepted{format, {block->memory.get(), block->memory.get() + block->info.bytes}};
  const auto same = std::ranges::find(content_, format, &FakeFormat::format);
  // Setting a format already present replaces it: its old block is released and the new entry goes
  // to the end, so content() follows the latest set.
  if (same != content_.end()) {
    const auto index = same - content_.begin();
    Block* replaced = content_blocks_[static_cast<std::size_t>(index)];
    if (replaced != nullptr) {
      replaced->info.state = FakeBlock::State::ReleasedBySystem;
      replaced->memory.reset();
    }
    content_.erase(same);
    content_blocks_.erase(content_blocks_.begin() + index);
  }
  content_.push_back(std::move(accepted));
  content_blocks_.push_back(block);
  block->info.state = FakeBlock::State::OnClipboard;
  ++sequence_;
  // From here the block is OnClipboard, and find_block refuses any later lock, unlock or free of
  // it.
  return handle;
}

std::uint32_t FakeClipboard::clipboard_sequence_number() {
  calls_.emplace_back("clipboard_sequence_number");
  return sequence_;
}

platform::WindowHandle FakeClipboard::clipboard_owner() {
  calls_.emplace_back("clipboard_owner");
  return owner_;
}

void FakeClipboard::close_clipboard() {
  calls_.emplace_back("close_clipboard");
  if (!is_open()) {
    misuses_.push_back("close_clipboard while it is closed");
  }
  // Closed even after the misuse above, so one bad call does not leave the fake open.
  opened_by_ = nullptr;
  if (find(platform::CF_UNICODETEXT_FORMAT) != nullptr) {
    // Counted whoever set the text: with changes_counted_at_close at 2, a sequence of 102 after an
    // empty and a set becomes 104.
    sequence_ += changes_counted_at_close;
  }
  // exchange clears the flag, so the takeover happens once; it must come after opened_by_ is
  // cleared, since write_as_other_program refuses an open clipboard.
  if (std::exchange(taken_over_at_close, false)) {
    write_as_other_program(platform::CF_UNICODETEXT_FORMAT,
                           {std::byte{'x'}, std::byte{0}, std::byte{0}, std::byte{0}});
  }
}

platform::GlobalHandle FakeClipboard::global_alloc_moveable(std::size_t bytes) {
  calls_.push_back("global_alloc_moveable(" + std::to_string(bytes) + ")");
  if (fails("global_alloc_moveable")) {
    return nullptr;
  }
  auto block = std::make_unique<Block>();
  // One byte at least, so that every block has its own address.
  block->memory = std::make_unique<std::byte[]>(std::max<std::size_t>(bytes, 1));
  // Only the requested bytes are filled, so a zero-byte block keeps its spare byte at zero and
  // counts as all zero at free.
  std::fill_n(block->memory.get(), bytes, FRESH_MEMORY);
  // Labels come from blocks_.size(), and blocks are never removed, so each label is unique.
  block->info = {.label = "b" + std::to_string(blocks_.size() + 1),
                 .bytes = bytes,
                 .memory = block->memory.get()};
  blocks_.push_back(std::move(block));
  // The handle is the Block's own address, which stays fixed because blocks_ holds unique_ptrs.
  return blocks_.back().get();
}

void* FakeClipboard::global_lock(platform::GlobalHandle handle) {
  calls_.push_back("global_lock(" + block_label(handle) + ")");
  Block* block = find_block(handle, "global_lock");
  // The failure count for global_lock advances only when the handle is a live block.
  if (block == nullptr || fails("global_lock")) {
    return nullptr;
  }
  ++block->locks;
  return block->memory.get();
}

void FakeClipboard::global_unlock(platform::GlobalHandle handle) {
  calls_.push_back("global_unlock(" + block_label(handle) + ")");
  Block* block = find_block(handle, "global_unlock");
  if (block == nullptr) {
    return;
  }
  if (block->locks == 0) {
    misuses_.push_back("global_unlock of the unlocked block " + block->info.label);
    return;
  }
  --block->locks;
}

void FakeClipboard::global_free(platform::GlobalHandle handle) {
  calls_.push_back("global_free(" + block_label(handle) + ")");
  Block* block = find_block(handle, "global_free");
  if (block == nullptr) {
    return;
  }
  // Freeing a locked block is noted but still goes ahead.
  if (block->locks != 0) {
    misuses_.push_back("global_free of the locked block " + block->info.label);
  }
  const std::byte* memory = block->memory.get();
  // Checked before the memory goes; this is the one place the contents are inspected, so tests
  // read zero_at_free rather than freed memory.
  block->info.zero_at_free = std::all_of(memory, memory + block->info.bytes,
                                         [](std::byte b) { return b == std::byte{0}; });
  block->memory.reset();
  block->info.state = FakeBlock::State::FreedByProgram;
}

}  // namespace voran::testing
