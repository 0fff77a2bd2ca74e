// ProcessPrng for Wine, which has no bcryptprimitives.dll: the same system generator reached
// through BCryptGenRandom. Built only for the Wine run and test layout; Windows has the real one.
#include <windows.h>

#include <bcrypt.h>

extern "C" __declspec(dllexport) BOOL WINAPI ProcessPrng(PBYTE data, SIZE_T bytes) {
  while (bytes != 0) {
    // BCryptGenRandom takes a 32-bit count.
    const ULONG chunk = bytes > 0x80000000u ? 0x80000000u : static_cast<ULONG>(bytes);
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, data, chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
      return FALSE;
    }
    data += chunk;
    bytes -= chunk;
  }
  return TRUE;
}
