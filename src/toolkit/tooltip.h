// Tooltips: a plain hover text, or content an operation draws, in a frame beside the pointer.
#pragma once

#include <string_view>

#include "toolkit/ui.h"

namespace voran::toolkit {

// Opens this frame's tooltip region; `end_tooltip` draws its frame and closes it.
Ui begin_tooltip(Context& context);
void end_tooltip(Ui& tooltip);

template <class Body>
void show_tooltip(Context& context, Body&& body) {
  Ui tooltip = begin_tooltip(context);
  body(tooltip);
  end_tooltip(tooltip);
}

// The widget of `response`, when hovered, shows `body` as its tooltip.
template <class Body>
const Response& on_hover_ui(const Response& response, Body&& body) {
  if (response.hovered && response.enabled && response.context != nullptr) {
    show_tooltip(*response.context, std::forward<Body>(body));
  }
  return response;
}

}  // namespace voran::toolkit
