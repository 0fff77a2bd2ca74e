// The parameters of a password. generate_password validates them; the record does not.
#pragma once

#include <cstdint>

namespace voran::generator {

struct PasswordOptions {
  std::uint64_t length = 0;         // visible characters, 1 to 256
  std::uint64_t min_digits = 0;     // digits drawn first, 0 to length
  std::uint64_t hidden_count = 0;   // zero-width characters wanted, 0 to 256
  bool specials = false;            // special characters join the alphabet; one is forced
  bool exclude_lookalikes = false;  // "0OoIl1" leave every set
  bool shell_filter = false;        // shell-active characters leave every set; no zero-width ones
};

}  // namespace voran::generator
