// The system random source: the only place secrets come from. Generators take it as a parameter,
// so tests can script the bytes it yields.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace voran::platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // Fills every byte of `buffer` with random bytes. Shaped like the system's ProcessPrng, which
  // is documented never to fail, so there is no outcome to examine.
  virtual void fill(std::span<std::uint8_t> buffer) = 0;
};

// The operating system's cryptographic random source.
std::unique_ptr<RandomSource> make_system_random_source();

}  // namespace voran::platform
