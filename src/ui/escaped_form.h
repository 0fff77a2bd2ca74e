// The display form of a secret: its text with each zero-width character written as a visible
// six-character escape, so the user can see where they are.
#pragma once

#include <string_view>

#include "generator/secret_buffer.h"

namespace voran::ui {

// Built in one allocation of exactly its final size. REQUIRES: `text` is well-formed UTF-8.
generator::SecretText escaped_form(std::string_view text);

}  // namespace voran::ui
