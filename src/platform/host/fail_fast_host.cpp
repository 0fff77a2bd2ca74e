/*
 * On the host, ending the process at once is std::abort.
 */
#include <cstdlib>

#include "platform/fail_fast.h"

namespace voran::platform::detail {

void terminate_process_now() {
  std::abort();
}

}  // namespace voran::platform::detail
