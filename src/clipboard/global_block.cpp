/*
 * Keeps a global block holding a secret under a single owner until the clipboard accepts it.
 * alloc_global_copy fills a new block, OwnedBlock wipes and frees it on destruction, and
 * set_clipboard_handle nulls the handle only on acceptance.
 */
#include "clipboard/global_block.h"

#include <algorithm>
#include <utility>

#include "platform/secret_memory.h"

namespace voran::clipboard {
namespace {

void wipe_and_free_global(platform::ClipboardApi& api, platform::GlobalHandle block,
                          std::size_t bytes) {
  // Memory that cannot be locked is not wiped, but the block is still freed.
  if (void* memory = api.global_lock(block); memory != nullptr) {
    platform::wipe_secret_memory(memory, bytes);
    api.global_unlock(block);
  }
  api.global_free(block);
}

}  // namespace

OwnedBlock::~OwnedBlock() {
  if (handle_ != nullptr) {
    wipe_and_free_global(*api_, handle_, bytes_);
  }
}

OwnedBlock::OwnedBlock(OwnedBlock&& other) noexcept
    : api_(other.api_), handle_(std::exchange(other.handle_, nullptr)), bytes_(other.bytes_) {}

std::optional<OwnedBlock> alloc_global_copy(platform::ClipboardApi& api,
                                            std::span<const std::byte> source) {
  const platform::GlobalHandle handle = api.global_alloc_moveable(source.size());
  if (handle == nullptr) {
    return std::nullopt;
  }
  // The block is wrapped before locking, so a failed lock frees it through the destructor.
  OwnedBlock block{api, handle, source.size()};
  void* memory = api.global_lock(handle);
  if (memory == nullptr) {
    return std::nullopt;
  }
  std::ranges::copy(source, static_cast<std::byte*>(memory));
  api.global_unlock(handle);
  return block;
}

HandOverOutcome set_clipboard_handle(OwnedBlock block, std::uint32_t format) {
  if (block.api_->set_clipboard_data(format, block.handle_) == nullptr) {
    return HandOverOutcome::Refused;
  }
  // A null handle makes the destructor skip the block; on refusal the parameter's destructor wipes
  // and frees it as the function returns.
  block.handle_ = nullptr;
  return HandOverOutcome::Accepted;
}

}  // namespace voran::clipboard
