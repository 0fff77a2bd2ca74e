/*
 * Zeroes memory with SecureZeroMemory, whose writes the compiler keeps; a zero length is skipped.
 */
#include <windows.h>

#include "platform/secure_zero.h"

namespace voran::platform {

void secure_zero(void* memory, std::size_t bytes) {
  if (bytes != 0) {
    SecureZeroMemory(memory, bytes);
  }
}

}  // namespace voran::platform
