#include "toolkit/focus.h"

#include <algorithm>
#include <ranges>

namespace voran::toolkit {

namespace {

bool drawn(const std::vector<WidgetId>& order, WidgetId id) {
  return std::ranges::find(order, id) != order.end();
}

// The control a Tab reaches from `from` (0 or one not in the order: the first or the last).
WidgetId moved(const std::vector<WidgetId>& order, WidgetId from, FocusMove move) {
  if (order.empty()) {
    return 0;
  }
  const auto at = std::ranges::find(order, from);
  if (at == order.end()) {
    return move == FocusMove::Next ? order.front() : order.back();
  }
  const auto index = static_cast<std::size_t>(at - order.begin());
  const std::size_t count = order.size();
  return move == FocusMove::Next ? order[(index + 1) % count] : order[(index + count - 1) % count];
}

// Where the focus goes when its control is no longer drawn.
WidgetId heir(const std::vector<WidgetId>& last_order, const std::vector<WidgetId>& order,
              WidgetId gone) {
  const auto at = std::ranges::find(last_order, gone);
  if (at == last_order.end()) {
    return 0;
  }
  const auto after = std::ranges::find_if(std::ranges::subrange(at + 1, last_order.end()),
                                          [&](WidgetId id) { return drawn(order, id); });
  if (after != last_order.end()) {
    return *after;
  }
  const auto before =
      std::ranges::find_if(std::ranges::subrange(last_order.begin(), at) | std::views::reverse,
                           [&](WidgetId id) { return drawn(order, id); });
  return before.base() != last_order.begin() ? *before : 0;
}

}  // namespace

void begin_focus_frame(Focus& focus, FocusMove move, bool pointer_pressed) {
  focus.order.clear();
  focus.move = move;
  focus.pointer_pressed = pointer_pressed;
  focus.pointer_taken = false;
  if (pointer_pressed) {
    focus.shown = false;
    focus.arrived = false;
    focus.into_view = false;
  }
}

bool end_focus_frame(Focus& focus) {
  const WidgetId before = focus.id;
  if (focus.pointer_pressed && !focus.pointer_taken) {
    focus.id = 0;
  }
  if (focus.move != FocusMove::None) {
    focus.id = moved(focus.order, focus.id, focus.move);
    focus.shown = focus.id != 0;
    focus.arrived = focus.id != 0;
    focus.into_view = focus.id != 0;
  } else if (focus.id != 0 && !drawn(focus.order, focus.id)) {
    focus.id = heir(focus.last_order, focus.order, focus.id);
    focus.arrived = false;
    focus.into_view = focus.id != 0 && focus.shown;
  }
  if (focus.id == 0) {
    focus.shown = false;
  }
  focus.last_order = focus.order;
  focus.move = FocusMove::None;
  return focus.id != before;
}

}  // namespace voran::toolkit
