#include "ui/page/result_summary.h"

#include <cmath>

#include "ui/language.h"
#include "ui/texts.h"

namespace voran::ui {

namespace {

// The entropy as a whole number, halves away from zero (never printf's round-half-even).
std::string whole_bits(double entropy_bits) {
  return std::to_string(std::lround(entropy_bits));
}

}  // namespace

std::string kind_and_length(const generator::GeneratedSecret& result) {
  std::string text{kind_name(result.kind)};
  text += texts::INFO_SEPARATOR;
  text += chars_label(result.visible_length);
  return text;
}

std::string bits_phrase(double entropy_bits) {
  std::string text = whole_bits(entropy_bits);
  text += ' ';
  text += localized(texts::UNIT_BITS);
  return text;
}

}  // namespace voran::ui
