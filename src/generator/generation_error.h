// Why no secret was created. The interface maps each code to its message.
#pragma once

#include <cstdint>

namespace voran::generator {

enum class GenerationError : std::uint8_t {
  LengthOutOfRange = 0,         // length not in 1 to 256
  MinDigitsExceedLength = 1,    // min_digits greater than length
  HiddenOutOfRange = 2,         // hidden_count greater than 256
  TokenSizeOutOfRange = 3,      // token size not in 1 to 1024 bytes
  RandomSourceUnavailable = 4,  // DRAW_ATTEMPTS rejected draws in a row
};

}  // namespace voran::generator
