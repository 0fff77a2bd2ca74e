// A frame around content: a fill under it, a stroke around it and margins inside and outside,
// sized by what the content uses in the same frame.
#pragma once

#include "toolkit/ui.h"

namespace voran::toolkit {

struct Frame {
  Margin inner_margin{};
  Margin outer_margin{};
  // Square corners only where a frame is sized by its content.
  CornerRadius corner_radius{};
  Shadow shadow{};
  Color32 fill{};
  Stroke stroke{};
};

struct FramedContent {
  Ui content;
  ReservedRect fill;
};

// The two halves of `show`, for callers that need them apart.
FramedContent begin_framed(Ui& ui, const Frame& frame);
void end_framed(Ui& ui, const Frame& frame, FramedContent& framed);

// Runs `body` inside the frame, in a region laid out like `ui`; the frame then takes what the
// body used plus the margins.
template <class Body>
decltype(auto) show(Ui& ui, const Frame& frame, Body&& body) {
  FramedContent framed = begin_framed(ui, frame);
  if constexpr (std::is_void_v<decltype(body(framed.content))>) {
    body(framed.content);
    end_framed(ui, frame, framed);
  } else {
    decltype(auto) result = body(framed.content);
    end_framed(ui, frame, framed);
    return result;
  }
}

}  // namespace voran::toolkit
