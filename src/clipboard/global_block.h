// Internal to the clipboard library: global memory blocks holding copies of a secret. A block is
// ours until the clipboard accepts it; ours are wiped before they are freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/clipboard_api.h"

namespace voran::clipboard {

enum class HandOverOutcome : std::uint8_t {
  Accepted,  // the block is the system's now and is never touched again
  Refused,   // still ours, so wiped and freed with the argument, before the caller goes on
};

// A block that is ours: when it goes, it is zeroed through the memory-wiping routine if it can be
// locked, and freed in every case. Moving it moves that duty; the moved-from one has none.
class OwnedBlock {
 public:
  OwnedBlock(platform::ClipboardApi& api, platform::GlobalHandle handle, std::size_t bytes)
      : api_(&api), handle_(handle), bytes_(bytes) {}
  ~OwnedBlock();
  OwnedBlock(OwnedBlock&& other) noexcept;
  OwnedBlock(const OwnedBlock&) = delete;
  OwnedBlock& operator=(const OwnedBlock&) = delete;
  OwnedBlock& operator=(OwnedBlock&&) = delete;

 private:
  friend HandOverOutcome set_clipboard_handle(OwnedBlock block, std::uint32_t format);

  platform::ClipboardApi* api_;
  platform::GlobalHandle handle_;  // null once the system has it, or moved away
  std::size_t bytes_;
};

// A new block holding a copy of `source`; none when it cannot be allocated or filled, with
// nothing left behind.
[[nodiscard]] std::optional<OwnedBlock> alloc_global_copy(platform::ClipboardApi& api,
                                                          std::span<const std::byte> source);

// Hands the block to the clipboard under `format`.
[[nodiscard]] HandOverOutcome set_clipboard_handle(OwnedBlock block, std::uint32_t format);

}  // namespace voran::clipboard
