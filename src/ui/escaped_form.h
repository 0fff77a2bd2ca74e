// The display form of a secret: its text with each zero-width character written as a visible
// six-character escape, so the user can see where they are.
#pragma once

#include <string_view>

#include "generator/secret_buffer.h"

namespace voran::ui {

// Built in one allocation of exactly its final size. REQUIRES: `secret` is well-formed UTF-8;
// anything else ends the process.
generator::SecretText escaped_form(std::string_view secret);

}  // namespace voran::ui
