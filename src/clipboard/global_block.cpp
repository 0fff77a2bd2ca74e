#include "clipboard/global_block.h"

#include <algorithm>

#include "platform/secret_memory.h"

namespace voran::clipboard {

platform::GlobalHandle alloc_global_copy(platform::ClipboardApi& api,
                                         std::span<const std::byte> source) {
  const platform::GlobalHandle block = api.global_alloc_moveable(source.size());
  if (block == nullptr) {
    return nullptr;
  }
  void* memory = api.global_lock(block);
  if (memory == nullptr) {
    wipe_and_free_global(api, block, source.size());
    return nullptr;
  }
  std::ranges::copy(source, static_cast<std::byte*>(memory));
  api.global_unlock(block);
  return block;
}

void wipe_and_free_global(platform::ClipboardApi& api, platform::GlobalHandle block,
                          std::size_t bytes) {
  if (void* memory = api.global_lock(block); memory != nullptr) {
    platform::wipe_secret_memory(memory, bytes);
    api.global_unlock(block);
  }
  api.global_free(block);
}

bool set_clipboard_handle(platform::ClipboardApi& api, platform::GlobalHandle block,
                          std::size_t bytes, std::uint32_t format) {
  if (api.set_clipboard_data(format, block) != nullptr) {
    return false;
  }
  wipe_and_free_global(api, block, bytes);
  return true;
}

}  // namespace voran::clipboard
