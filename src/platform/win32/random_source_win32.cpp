// The system random source on Windows: ProcessPrng from bcryptprimitives.dll, the generator
// behind BCryptGenRandom. The toolchain declares it nowhere and ships no import library for it;
// the build makes one from bcryptprimitives.def.
#include <windows.h>

#include "platform/random_source.h"

extern "C" __declspec(dllimport) BOOL WINAPI ProcessPrng(PBYTE data, SIZE_T bytes);

namespace voran::platform {
namespace {

class Win32RandomSource final : public RandomSource {
 public:
  // ProcessPrng is documented to always succeed, so its result is not examined.
  void fill(std::span<std::uint8_t> buffer) override { ProcessPrng(buffer.data(), buffer.size()); }
};

}  // namespace

std::unique_ptr<RandomSource> make_system_random_source() {
  return std::make_unique<Win32RandomSource>();
}

}  // namespace voran::platform
