// Internal to the clipboard library: the UTF-16 text the clipboard takes, made from the UTF-8 text
// of a secret.
#pragma once

#include <string_view>

#include "generator/secret_buffer.h"

namespace voran::clipboard {

// The text in UTF-16 followed by one 0 unit, in a buffer of exactly that capacity.
// REQUIRES: `utf8` is well-formed UTF-8; anything else ends the process.
generator::SecretBuffer<char16_t> to_terminated_utf16(std::string_view utf8);

}  // namespace voran::clipboard
