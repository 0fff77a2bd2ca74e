#include "ui/page/result_summary.h"

#include <cmath>

#include "ui/language.h"
#include "ui/texts.h"

namespace voran::ui {

std::string kind_and_length(const generator::GeneratedSecret& result) {
  std::string text{kind_name(result.kind)};
  text += texts::INFO_SEPARATOR;
  text += chars_label(result.visible_length);
  return text;
}

std::string whole_bits(double entropy_bits) {
  return std::to_string(std::lround(entropy_bits));
}

}  // namespace voran::ui
