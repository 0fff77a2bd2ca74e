/*
 * Yields the script's bytes in order across all fill calls, logging each buffer's address and size
 * first.
 */
#include "support/scripted_random_source.h"

#include <gtest/gtest.h>

namespace voran::testing {

void ScriptedRandomSource::fill(std::span<std::uint8_t> buffer) {
  requests_.push_back({buffer.data(), buffer.size()});
  for (std::uint8_t& byte : buffer) {
    // Once the script is used up, then_fill_ supplies every further byte; without it each extra
    // byte is 0 and the test fails.
    if (next_ < script_.size()) {
      byte = script_[next_++];
    } else if (then_fill_) {
      byte = *then_fill_;
    } else {
      ADD_FAILURE() << "the scripted random source ran out of bytes";
      byte = 0;
    }
  }
}

std::vector<std::uint8_t> draws_for(std::initializer_list<std::uint32_t> indices) {
  std::vector<std::uint8_t> bytes;
  for (const std::uint32_t v : indices) {
    // Four bytes per index, low byte first: 258 gives 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
      bytes.push_back(static_cast<std::uint8_t>(v >> shift));
    }
  }
  return bytes;
}

}  // namespace voran::testing
