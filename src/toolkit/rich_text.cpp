/*
 * Resolves a RichText's optional look against the style, where fields set on the text win and the
 * rest come from the style or the caller.
 */
#include "toolkit/rich_text.h"

namespace voran::toolkit {

FontId resolve_font(const RichText& text, const Style& style, TextStyle fallback) {
  FontId font = text_style_font(style, text.text_style.value_or(fallback));
  // Size and family override independently of the text style.
  if (text.size) {
    font.size = *text.size;
  }
  if (text.family) {
    font.family = *text.family;
  }
  return font;
}

Color32 resolve_color(const RichText& text, const Visuals& visuals, Color32 normal) {
  if (text.color) {
    return *text.color;
  }
  return text.weak ? weak_text_color(visuals) : normal;
}

}  // namespace voran::toolkit
