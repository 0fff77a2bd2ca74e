// The numeric rows of the settings: the length of a password or a PIN, the minimum digits of a
// password and the size of a HEX or URL-safe token, each a label, a drag field and, for the
// length and the size, preset buttons at the row's right end. They write the bound values
// directly; a changed value takes effect at the next Create.
#pragma once

#include <cstdint>

#include "generator/secret_kind.h"
#include "toolkit/ui.h"

namespace voran::ui {

// Drag speeds per point of pointer movement.
inline constexpr double LENGTH_DRAG_SPEED = 1.0;
inline constexpr double FINE_DRAG_SPEED = 0.25;

// The length of a PIN (`pin` on, bound to `pin_length`) or of a password (bound to `length`).
void length_ui(bool pin, std::uint64_t& length, std::uint64_t& pin_length, toolkit::Ui& row);
// The minimum digits of a password, at most the current `length`.
void min_digits_ui(std::uint64_t length, std::uint64_t& min_digits, toolkit::Ui& row);
// The random bytes of the selected token kind: `hex_bytes` for HEX, else `urlsafe_bytes`.
void token_size_ui(generator::SecretKind selected_kind, std::uint64_t& hex_bytes,
                   std::uint64_t& urlsafe_bytes, toolkit::Ui& row);

}  // namespace voran::ui
