#include "platform/secret_memory.h"

#include <new>

#include "platform/secure_zero.h"

namespace voran::platform {

std::byte* allocate_secret_memory(std::size_t bytes) {
  // operator new never returns null; an uncaught bad_alloc ends the process.
  return static_cast<std::byte*>(::operator new(bytes));
}

void release_secret_memory(std::byte* memory, std::size_t bytes) {
  ::operator delete(memory, bytes);
}

void wipe_secret_memory(void* memory, std::size_t bytes) {
  secure_zero(memory, bytes);
}

}  // namespace voran::platform
