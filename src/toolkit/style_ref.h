// The shared, copy-on-write style. Regions and the toolkit's options hold it by reference; the
// holder count is the shared pointer's. Changing a style that others still hold first gives the
// changer a private copy, so a region that is already drawing keeps the look it started with.
#pragma once

#include <memory>

#include "toolkit/style.h"

namespace voran::toolkit {

using StyleRef = std::shared_ptr<Style>;

inline StyleRef make_style_ref(Style style) {
  return std::make_shared<Style>(std::move(style));
}

// A style that only this holder has, copied first when it is still shared.
inline Style& make_mut(StyleRef& style) {
  if (style.use_count() > 1) {
    style = std::make_shared<Style>(*style);
  }
  return *style;
}

}  // namespace voran::toolkit
