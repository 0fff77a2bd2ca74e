// Texts with a number in them: "{}" in a text of texts.h stands for the number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace voran::ui {

// The template with its first "{}" replaced by `n` in decimal. REQUIRES: the template has one.
std::string fill_count(std::string_view text_template, std::uint64_t n);

}  // namespace voran::ui
