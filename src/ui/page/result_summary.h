// The words that describe a result, shared by the result's information row and the history's
// summaries: they must read the same in both.
#pragma once

#include <string>

#include "generator/generated_secret.h"

namespace voran::ui {

// "Password · 32 chars", in the interface language.
std::string kind_and_length(const generator::GeneratedSecret& result);

// The entropy as a whole number of bits with the unit word, "192 bits" (Russian "192 бит"):
// halves away from zero, never printf's round-half-even.
std::string bits_phrase(double entropy_bits);

}  // namespace voran::ui
