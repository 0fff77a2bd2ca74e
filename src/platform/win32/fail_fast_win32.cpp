// The system's fail-fast service: ends the process at once, without unwinding or exit handlers,
// and reports it to Windows Error Reporting.
#include <windows.h>

#include <cstdlib>

#include "platform/fail_fast.h"

namespace voran::platform::detail {

void terminate_process_now() {
  RaiseFailFastException(nullptr, nullptr, 0);
  // Not reached; it keeps the promise of never returning should the service be missing.
  std::abort();
}

}  // namespace voran::platform::detail
