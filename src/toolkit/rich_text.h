// A widget's text with its look: size, font family, colour, weak. What is not set comes from the
// region's style. The text is borrowed: it must outlive the widget's frame, and nothing copies it.
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/color.h"
#include "toolkit/style.h"

namespace voran::toolkit {

class Ui;

struct RichText {
  std::string_view text{};
  std::optional<float> size{};
  std::optional<FontFamily> family{};
  std::optional<TextStyle> text_style{};
  std::optional<Color32> color{};
  // In the style's weak text colour (unless a colour is set).
  bool weak = false;

  RichText() = default;
  RichText(std::string_view value) : text(value) {}  // NOLINT: texts convert implicitly.
  RichText(const char* value) : text(value) {}       // NOLINT

  RichText&& with_size(float points) && {
    size = points;
    return std::move(*this);
  }
  RichText&& with_family(FontFamily font_family) && {
    family = std::move(font_family);
    return std::move(*this);
  }
  RichText&& with_text_style(TextStyle style) && {
    text_style = style;
    return std::move(*this);
  }
  RichText&& with_color(Color32 value) && {
    color = value;
    return std::move(*this);
  }
  RichText&& as_weak() && {
    weak = true;
    return std::move(*this);
  }
};

// The font: the text style's (body when none), with the size and family set here.
FontId resolve_font(const RichText& text, const Style& style, TextStyle fallback);
// The colour: the one set here, else weak or `normal`.
Color32 resolve_color(const RichText& text, const Visuals& visuals, Color32 normal);

}  // namespace voran::toolkit
