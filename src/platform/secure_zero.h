// The memory-wiping routine: zero writes that the compiler may not remove, even when the memory
// is freed right after.
#pragma once

#include <cstddef>

namespace voran::platform {

void secure_zero(void* memory, std::size_t bytes);

}  // namespace voran::platform
