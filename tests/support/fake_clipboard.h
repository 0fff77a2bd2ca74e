// A clipboard and global memory kept by the test. It logs every call in order, fails the calls
// the test names, holds the clipboard's formats, open state and sequence number, and notes every
// misuse a real clipboard would punish or silently suffer: touching a block the system owns,
// freeing twice, writing to a closed clipboard. Each block's memory is real and starts filled
// with a non-zero pattern, like fresh memory from the system; at global_free the fake notes whether
// the block was all zero, so tests can prove wiping without reading freed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clipboard_api.h"

namespace voran::testing {

struct FakeBlock {
  enum class State : std::uint8_t {
    Live,              // allocated and not yet freed or handed over: the program's
    OnClipboard,       // accepted by set_clipboard_data: the system's
    FreedByProgram,    // freed by global_free
    ReleasedBySystem,  // was on the clipboard and the system let it go
  };

  std::string label;  // "b1", "b2", ... in the order of allocation
  std::size_t bytes = 0;
  // Identifies the block's memory, for matching the memory recorder's wipe events; never read
  // through once the block is freed.
  const void* memory = nullptr;
  State state = State::Live;
  bool zero_at_free = false;  // FreedByProgram only
};

struct FakeFormat {
  std::uint32_t format = 0;
  std::vector<std::byte> bytes;  // the block's content when the clipboard accepted it
};

class FakeClipboard final : public platform::ClipboardApi {
 public:
  // Formats registered by name are numbered from here in the order of their first registration.
  static constexpr std::uint32_t FIRST_REGISTERED_FORMAT = 0xC000;

  FakeClipboard();
  ~FakeClipboard() override;
  FakeClipboard(const FakeClipboard&) = delete;
  FakeClipboard& operator=(const FakeClipboard&) = delete;

  // The calls so far, oldest first, named after the ClipboardApi functions with their arguments:
  // "global_alloc_moveable(8)", "global_lock(b2)", "open_clipboard(w1)",
  // "register_clipboard_format(CanUploadToCloudClipboard)", "set_clipboard_data(13, b1)".
  const std::vector<std::string>& calls() const { return calls_; }
  void clear_calls() { calls_.clear(); }
  // Adds an entry of someone else's to the log, such as a clock read.
  void note(std::string entry) { calls_.push_back(std::move(entry)); }

  // Makes the `occurrence`-th call of `call` from now on fail (1: the next one). A call that
  // cannot fail in the system (closing, unlocking, freeing, destroying, the sequence number) is
  // refused.
  void fail(std::string_view call, std::size_t occurrence = 1);

  // Like Wine: CloseClipboard after text was set counts `changes` more in the sequence number.
  std::uint32_t changes_counted_at_close = 0;
  // Another program takes the clipboard over right after our next CloseClipboard.
  bool taken_over_at_close = false;

  // Another program replaces the content with one format of its own.
  void write_as_other_program(std::uint32_t format, std::vector<std::byte> bytes);

  // The formats on the clipboard in the order they were set.
  const std::vector<FakeFormat>& content() const { return content_; }
  const FakeFormat* find(std::uint32_t format) const;
  // The Unicode text on the clipboard, terminator included; empty when there is none.
  std::u16string unicode_text() const;
  std::uint32_t sequence() const { return sequence_; }
  bool is_open() const { return opened_by_ != nullptr; }
  // "w1", "w2", ... in the order of creation; "" for null, "?" for a handle never created.
  std::string window_label(platform::WindowHandle window) const;

  std::vector<FakeBlock> blocks() const;
  const std::vector<std::string>& misuses() const { return misuses_; }

  platform::WindowHandle create_owner_window() override;
  void destroy_window(platform::WindowHandle window) override;
  bool open_clipboard(platform::WindowHandle window) override;
  bool empty_clipboard() override;
  std::uint32_t register_clipboard_format(std::u16string_view name) override;
  platform::GlobalHandle set_clipboard_data(std::uint32_t format,
                                            platform::GlobalHandle block) override;
  std::uint32_t clipboard_sequence_number() override;
  platform::WindowHandle clipboard_owner() override;
  void close_clipboard() override;
  platform::GlobalHandle global_alloc_moveable(std::size_t bytes) override;
  void* global_lock(platform::GlobalHandle block) override;
  void global_unlock(platform::GlobalHandle block) override;
  void global_free(platform::GlobalHandle block) override;

 private:
  struct Block {
    FakeBlock info;
    std::unique_ptr<std::byte[]> memory;
    std::size_t locks = 0;
  };
  struct Window {
    std::unique_ptr<char> identity;  // its address is the handle
    std::string label;
    bool destroyed = false;
  };
  struct Failure {
    std::string call;
    std::size_t at;  // fails when the call's count reaches this
  };

  // Counts the call and tells whether it is one the test made fail.
  bool fails(std::string_view call);
  Block* find_block(platform::GlobalHandle handle, std::string_view call);
  std::string block_label(platform::GlobalHandle handle) const;
  // The system lets go of the content's blocks.
  void drop_content();

  std::vector<std::string> calls_;
  std::vector<std::string> misuses_;
  std::vector<std::pair<std::string, std::size_t>> counts_;
  std::vector<Failure> failures_;
  std::vector<std::unique_ptr<Block>> blocks_;
  std::vector<Window> windows_;
  std::vector<std::u16string> registered_;
  std::vector<FakeFormat> content_;
  std::vector<Block*> content_blocks_;  // null where another program's data is
  platform::WindowHandle opened_by_ = nullptr;
  platform::WindowHandle owner_ = nullptr;
  bool emptied_while_open_ = false;
  std::uint32_t sequence_ = 100;
};

}  // namespace voran::testing
