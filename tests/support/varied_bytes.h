// Bytes that look random enough to give every generator varied output; the same on every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace voran::testing {

inline std::vector<std::uint8_t> varied_bytes(std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  for (std::uint8_t& byte : bytes) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  return bytes;
}

}  // namespace voran::testing
