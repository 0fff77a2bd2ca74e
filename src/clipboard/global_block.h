// Internal to the clipboard library: global memory blocks holding copies of a secret. A block is
// ours until the clipboard accepts it; ours are wiped before they are freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/clipboard_api.h"

namespace voran::clipboard {

// A new block holding a copy of `source`; null when it cannot be allocated or filled, with
// nothing left behind.
[[nodiscard]] platform::GlobalHandle alloc_global_copy(platform::ClipboardApi& api,
                                                       std::span<const std::byte> source);

// Zeroes the block's `bytes` bytes through the memory-wiping routine when it can be locked, and
// frees it in every case.
void wipe_and_free_global(platform::ClipboardApi& api, platform::GlobalHandle block,
                          std::size_t bytes);

// Hands the block to the clipboard under `format`. Returns true when the clipboard refused it; the
// block, still ours, has been wiped and freed then. Once accepted the block is the system's and
// must not be touched again.
[[nodiscard]] bool set_clipboard_handle(platform::ClipboardApi& api, platform::GlobalHandle block,
                                        std::size_t bytes, std::uint32_t format);

}  // namespace voran::clipboard
