// A collapsible section: a header line that opens and closes the body below it. Its open state
// is kept under an id made from the given id string, never from the title, so a title that
// changes (a count in it, another language) keeps the state. Closed when first shown.
#pragma once

#include <optional>
#include <string>

#include "toolkit/rich_text.h"
#include "toolkit/ui.h"

namespace voran::toolkit {

struct CollapsingHeader {
  RichText title{};
  std::string_view id_source{};
};

// Records name a section's header "section/<id source>".
inline constexpr std::string_view SECTION_ID_PREFIX = "section/";

// Draws the header; returns its response and whether the body is open now.
std::pair<Response, bool> collapsing_header_line(Ui& ui, const CollapsingHeader& header);

template <class Body>
struct CollapsingResponse {
  Response header;
  std::optional<std::conditional_t<std::is_void_v<Body>, bool, Body>> body{};
};

// Runs `body` in an indented region below the header while the section is open.
template <class Body>
auto show(Ui& ui, const CollapsingHeader& header, Body&& body) {
  using Result = decltype(body(std::declval<Ui&>()));
  auto [response, open] = collapsing_header_line(ui, header);
  CollapsingResponse<Result> result{response};
  if (!open) {
    return result;
  }
  const float indent = ui.style().spacing.indent;
  const Rect available = ui.available_rect();
  Ui nested = ui.child({{available.min.x + indent, available.min.y}, available.max},
                       Layout::top_down(Align::Min), header.id_source);
  if constexpr (std::is_void_v<Result>) {
    body(nested);
    result.body = true;
  } else {
    result.body = body(nested);
  }
  ui.end_child(nested);
  return result;
}

}  // namespace voran::toolkit
