// The host's system random source: getrandom(2) from the kernel's pool.
#include <cerrno>
#include <cstddef>

#include <sys/random.h>

#include "platform/fail_fast.h"
#include "platform/random_source.h"

namespace voran::platform {
namespace {

class HostRandomSource final : public RandomSource {
 public:
  void fill(std::span<std::uint8_t> buffer) override {
    std::size_t done = 0;
    while (done < buffer.size()) {
      // Requests above 256 bytes may return short or be interrupted by a signal: go on.
      const ssize_t got = getrandom(buffer.data() + done, buffer.size() - done, 0);
      if (got < 0) {
        check(errno == EINTR, "getrandom failed");
        continue;
      }
      done += static_cast<std::size_t>(got);
    }
  }
};

}  // namespace

std::unique_ptr<RandomSource> make_system_random_source() {
  return std::make_unique<HostRandomSource>();
}

}  // namespace voran::platform
