// The body of the password section "representation": the current result with each zero-width
// character written out as its escape, unless the value is masked.
#pragma once

#include <string_view>

#include "generator/secret_buffer.h"
#include "toolkit/ui.h"

namespace voran::ui {

inline constexpr std::string_view ESCAPED_SCROLL_ID = "repr-scroll";
inline constexpr float ESCAPED_SCROLL_MAX_HEIGHT = 100.0f;
inline constexpr float ESCAPED_TEXT_SIZE = 12.0f;

void escaped_view_ui(const generator::SecretText& escaped_value, bool value_hidden,
                     toolkit::Ui& ui);

}  // namespace voran::ui
