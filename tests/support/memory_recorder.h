// A recording stand-in for the secret allocator. It allocates, wipes and frees exactly as the
// product does, and logs each event together with whether the bytes were all zero at that moment,
// so tests can prove a buffer was wiped before release without reading freed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace voran::testing {

struct MemoryEvent {
  enum class Kind : std::uint8_t { Allocate, Wipe, Release };
  Kind kind;
  const void* address;
  std::size_t bytes;
  // Wipe: the range was zero right after the wipe. Release: the whole block was zero at release.
  bool all_zero;
};

// The events since the last clear, oldest first.
const std::vector<MemoryEvent>& memory_events();
void clear_memory_events();

std::vector<MemoryEvent> memory_events_of(MemoryEvent::Kind kind);

// Secret blocks allocated and not yet released.
std::size_t live_secret_blocks();

// True when some wipe event after `from` (an index into memory_events) covers the range exactly
// or with the range inside it.
bool wiped_after(std::size_t from, const void* address, std::size_t bytes);

}  // namespace voran::testing
