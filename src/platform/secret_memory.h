// Memory for secret buffers. Every secret buffer takes its memory from here, wipes it through
// `wipe_secret_memory` and gives it back here. The product links secret_memory.cpp; tests link a
// recording implementation of the same three functions, so they can see the bytes of each buffer
// at the moment of its release without reading freed memory.
#pragma once

#include <cstddef>

namespace voran::platform {

// Never returns null: a failed allocation ends the process.
std::byte* allocate_secret_memory(std::size_t bytes);

// `bytes` is the size given to allocate_secret_memory.
void release_secret_memory(std::byte* memory, std::size_t bytes);

// Zeroes `bytes` bytes at `memory` through the memory-wiping routine.
void wipe_secret_memory(void* memory, std::size_t bytes);

}  // namespace voran::platform
