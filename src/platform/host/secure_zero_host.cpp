/*
 * Zeroes memory with explicit_bzero, skipping the call when there are no bytes.
 */
#include <string.h>

#include "platform/secure_zero.h"

namespace voran::platform {

void secure_zero(void* memory, std::size_t bytes) {
  if (bytes != 0) {
    explicit_bzero(memory, bytes);
  }
}

}  // namespace voran::platform
