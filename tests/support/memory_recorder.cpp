/*
 * Supplies the platform's secret-memory functions for tests, logging each allocate, wipe and
 * release into one shared log. Allocation and release go through global operator new and delete
 * and move the live-block count; a wipe zeroes first, then records whether the range reads all
 * zero. Tests clear the log, run code, then query events, with wiped_after searching from a
 * remembered index.
 */
#include "support/memory_recorder.h"

#include <algorithm>
#include <new>

#include "platform/secret_memory.h"
#include "platform/secure_zero.h"

namespace voran::testing {
namespace {

struct Log {
  std::vector<MemoryEvent> events;
  std::size_t live = 0;
};

// A function-local static is built on first call, so it exists whenever the first secret
// allocation happens.
Log& log() {
  static Log instance;
  return instance;
}

bool is_zero(const void* memory, std::size_t bytes) {
  const auto* p = static_cast<const std::byte*>(memory);
  return std::all_of(p, p + bytes, [](std::byte b) { return b == std::byte{0}; });
}

}  // namespace

const std::vector<MemoryEvent>& memory_events() {
  return log().events;
}

void clear_memory_events() {
  // The live-block count is not reset, so blocks allocated before a clear still count.
  log().events.clear();
}

std::vector<MemoryEvent> memory_events_of(MemoryEvent::Kind kind) {
  std::vector<MemoryEvent> out;
  for (const MemoryEvent& e : log().events) {
    if (e.kind == kind) {
      out.push_back(e);
    }
  }
  return out;
}

std::size_t live_secret_blocks() {
  return log().live;
}

bool wiped_after(std::size_t from, const void* address, std::size_t bytes) {
  const auto* begin = static_cast<const std::byte*>(address);
  const auto& events = log().events;
  for (std::size_t i = from; i < events.size(); ++i) {
    const MemoryEvent& e = events[i];
    const auto* wiped = static_cast<const std::byte*>(e.address);
    // A wipe of 64 bytes at address A covers a query of 16 bytes at A+8, since A <= A+8 and A+24
    // <= A+64; the wipe must also have left its range all zero.
    if (e.kind == MemoryEvent::Kind::Wipe && e.all_zero && wiped <= begin &&
        begin + bytes <= wiped + e.bytes) {
      return true;
    }
  }
  return false;
}

}  // namespace voran::testing

namespace voran::platform {

std::byte* allocate_secret_memory(std::size_t bytes) {
  auto* memory = static_cast<std::byte*>(::operator new(bytes));
  auto& log = testing::log();
  log.events.push_back({testing::MemoryEvent::Kind::Allocate, memory, bytes, false});
  ++log.live;
  return memory;
}

void release_secret_memory(std::byte* memory, std::size_t bytes) {
  auto& log = testing::log();
  // The zero check runs before operator delete, while the block can still be read.
  log.events.push_back(
      {testing::MemoryEvent::Kind::Release, memory, bytes, testing::is_zero(memory, bytes)});
  --log.live;
  ::operator delete(memory, bytes);
}

void wipe_secret_memory(void* memory, std::size_t bytes) {
  secure_zero(memory, bytes);
  // A zero-length wipe still calls secure_zero but leaves no event.
  if (bytes != 0) {
    testing::log().events.push_back(
        {testing::MemoryEvent::Kind::Wipe, memory, bytes, testing::is_zero(memory, bytes)});
  }
}

}  // namespace voran::platform
