#include "toolkit/focus.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>

#include "platform/fail_fast.h"

namespace voran::toolkit {

namespace {

// Where the focus goes on from in the reading order: a control of this frame, or the place a
// lost one stood, which is no control itself.
constexpr int LOST_PLACE = -1;

Rect moved_by(Rect rect, Vec2 offset) {
  return {rect.min - offset, rect.max - offset};
}

Vec2 origin_of(const FocusFrame& frame, int area) {
  return area == WINDOW_AREA ? Vec2{} : frame.areas[static_cast<std::size_t>(area)].origin;
}

WidgetId id_of(const FocusFrame& frame, int area) {
  return area == WINDOW_AREA ? 0 : frame.areas[static_cast<std::size_t>(area)].id;
}

int innermost_open_area(const Focus& focus) {
  return focus.open_areas.empty() ? WINDOW_AREA : focus.open_areas.back();
}

// A lost control's place in this frame: the deepest of its areas still drawn, and the rectangle
// that led on from there.
struct Place {
  int area = WINDOW_AREA;
  Rect rect{};
};

std::optional<Place> resolve(const FocusFrame& frame, const std::vector<FocusLevel>& levels) {
  if (levels.empty()) {
    return std::nullopt;
  }
  Place resolved{.area = WINDOW_AREA, .rect = levels.front().rect};
  for (const FocusLevel& level : levels | std::views::drop(1)) {
    const auto area = std::ranges::find_if(frame.areas, [&](const FocusArea& candidate) {
      return candidate.id == level.area && candidate.parent == resolved.area;
    });
    if (area == frame.areas.end()) {
      break;
    }
    resolved = {.area = static_cast<int>(area - frame.areas.begin()), .rect = level.rect};
  }
  return resolved;
}

struct OrderItem {
  Rect rect{};
  // A stop's index, or LOST_PLACE; for a scroll area, the area's index.
  int stop = LOST_PLACE;
  int area = WINDOW_AREA;
  int line = 0;
};

// Top to bottom, then left to right within a line. A line is what stands beside its topmost
// item: an item whose centre lies above that item's bottom. Items of one row centred on it
// (a field and smaller buttons) share a line; the next row starts below it.
void sort_in_reading_order(std::vector<OrderItem>& items) {
  std::ranges::stable_sort(items, {}, [](const OrderItem& item) {
    return std::pair{item.rect.min.y, item.rect.min.x};
  });
  int line = 0;
  float line_bottom = -std::numeric_limits<float>::infinity();
  for (OrderItem& item : items) {
    if (item.rect.center().y >= line_bottom) {
      ++line;
      line_bottom = item.rect.max.y;
    }
    item.line = line;
  }
  std::ranges::stable_sort(items, {}, [](const OrderItem& item) {
    return std::pair{item.line, item.rect.min.x};
  });
}

void append_in_reading_order(const FocusFrame& frame, int area, const std::optional<Place>& lost,
                             std::vector<int>& order) {
  std::vector<OrderItem> items;
  if (lost && lost->area == area) {
    // First of all that stand in the same place: a control that moved up into it stood after.
    items.push_back({.rect = lost->rect});
  }
  for (std::size_t index = 0; index < frame.stops.size(); ++index) {
    if (frame.stops[index].area == area) {
      items.push_back({.rect = frame.stops[index].rect, .stop = static_cast<int>(index)});
    }
  }
  for (std::size_t index = 0; index < frame.areas.size(); ++index) {
    if (frame.areas[index].parent == area) {
      items.push_back({.rect = frame.areas[index].rect, .area = static_cast<int>(index)});
    }
  }
  sort_in_reading_order(items);
  for (const OrderItem& item : items) {
    if (item.area != WINDOW_AREA) {
      append_in_reading_order(frame, item.area, lost, order);
    } else {
      order.push_back(item.stop);
    }
  }
}

std::vector<int> order_with(const FocusFrame& frame, const std::optional<Place>& lost) {
  std::vector<int> order;
  order.reserve(frame.stops.size() + 1);
  append_in_reading_order(frame, WINDOW_AREA, lost, order);
  return order;
}

WidgetId id_at(const FocusFrame& frame, int stop) {
  return frame.stops[static_cast<std::size_t>(stop)].id;
}

// The stop's place, from the window down.
void remember_place(Focus& focus, const FocusStop& stop) {
  FocusPlace& place = focus.place;
  place.of = stop.id;
  place.before = 0;
  place.after = 0;
  place.levels.clear();
  place.levels.push_back({.area = id_of(focus.frame, stop.area), .rect = stop.rect});
  for (int area = stop.area; area != WINDOW_AREA;
       area = focus.frame.areas[static_cast<std::size_t>(area)].parent) {
    const FocusArea& holder = focus.frame.areas[static_cast<std::size_t>(area)];
    place.levels.push_back({.area = id_of(focus.frame, holder.parent), .rect = holder.rect});
  }
  std::ranges::reverse(place.levels);
}

const FocusStop* stop_of(const FocusFrame& frame, WidgetId id) {
  if (id == 0) {
    return nullptr;
  }
  const auto stop =
      std::ranges::find_if(frame.stops, [&](const FocusStop& each) { return each.id == id; });
  return stop == frame.stops.end() ? nullptr : &*stop;
}

// The focused control is gone: its neighbours are read from the frame before, the last that had
// it (it signed up there, or a Tab of that frame reached it).
void lose_focus(Focus& focus) {
  const std::vector<int> order = order_with(focus.last_frame, std::nullopt);
  const auto at = std::ranges::find_if(
      order, [&](int stop) { return id_at(focus.last_frame, stop) == focus.id; });
  const std::size_t count = order.size();
  if (at != order.end() && count > 1) {
    const auto index = static_cast<std::size_t>(at - order.begin());
    focus.place.before = id_at(focus.last_frame, order[(index + count - 1) % count]);
    focus.place.after = id_at(focus.last_frame, order[(index + 1) % count]);
  }
  focus.id = 0;
}

// The control a Tab reaches from the focused one, or from a lost one's neighbour or place; from
// nowhere, the first or the last.
WidgetId moved(const Focus& focus, FocusMove move) {
  const FocusPlace& place = focus.place;
  const WidgetId from_id = focus.id != 0 ? focus.id : place.of;
  const bool lost = stop_of(focus.frame, from_id) == nullptr;
  if (lost) {
    const WidgetId neighbour = move == FocusMove::Next ? place.after : place.before;
    if (stop_of(focus.frame, neighbour) != nullptr) {
      return neighbour;
    }
  }
  const std::vector<int> order =
      order_with(focus.frame, lost ? resolve(focus.frame, place.levels) : std::nullopt);
  const auto from = std::ranges::find_if(order, [&](int stop) {
    return lost ? stop == LOST_PLACE : stop != LOST_PLACE && id_at(focus.frame, stop) == from_id;
  });
  const std::size_t count = order.size();
  if (from == order.end()) {
    if (count == 0) {
      return 0;
    }
    return id_at(focus.frame, move == FocusMove::Next ? order.front() : order.back());
  }
  if (count == 1) {
    // Only the lost place, or the one control.
    return lost ? 0 : from_id;
  }
  const auto index = static_cast<std::size_t>(from - order.begin());
  return id_at(focus.frame, move == FocusMove::Next ? order[(index + 1) % count]
                                                    : order[(index + count - 1) % count]);
}

void move_focus(Focus& focus, FocusMove move) {
  if (move == FocusMove::None) {
    return;
  }
  focus.id = moved(focus, move);
  if (const FocusStop* stop = stop_of(focus.frame, focus.id)) {
    remember_place(focus, *stop);
  }
  focus.landed_by = focus.id != 0 ? move : FocusMove::None;
  focus.shown = focus.id != 0;
  focus.arrived = focus.id != 0;
  focus.into_view = focus.id != 0;
}

}  // namespace

void begin_focus_frame(Focus& focus, FocusMove move, bool pointer_pressed) {
  // Swapped, not copied: neither frame's vectors give their memory back.
  std::swap(focus.frame, focus.last_frame);
  focus.frame.stops.clear();
  focus.frame.areas.clear();
  focus.open_areas.clear();
  focus.move = move;
  focus.pointer_pressed = pointer_pressed;
  focus.pointer_taken = false;
  if (pointer_pressed) {
    focus.shown = false;
    focus.arrived = false;
    focus.into_view = false;
  }
}

void add_focus_stop(Focus& focus, WidgetId id, Rect rect) {
  const int area = innermost_open_area(focus);
  focus.frame.stops.push_back(
      {.id = id, .area = area, .rect = moved_by(rect, origin_of(focus.frame, area))});
}

void open_focus_area(Focus& focus, WidgetId id, Vec2 origin) {
  focus.frame.areas.push_back({.id = id, .parent = innermost_open_area(focus), .origin = origin});
  focus.open_areas.push_back(static_cast<int>(focus.frame.areas.size() - 1));
}

void close_focus_area(Focus& focus, Rect rect) {
  platform::check(!focus.open_areas.empty(), "a focus area closed that was never opened");
  FocusArea& area = focus.frame.areas[static_cast<std::size_t>(focus.open_areas.back())];
  focus.open_areas.pop_back();
  area.rect = moved_by(rect, origin_of(focus.frame, area.parent));
}

bool end_focus_frame(Focus& focus) {
  const WidgetId before = focus.id;
  // Only the move that gave the focus at the last frame's end goes on, and only now.
  const FocusMove landed_by = std::exchange(focus.landed_by, FocusMove::None);
  if (focus.pointer_pressed && !focus.pointer_taken) {
    focus.id = 0;
    focus.place = {};
  }
  if (const FocusStop* stop = stop_of(focus.frame, focus.id)) {
    remember_place(focus, *stop);
  } else if (focus.id != 0) {
    // Gone or disabled: no other control takes the focus, so a key pressed next acts on
    // nothing; its neighbours and place stay for the next Tab.
    lose_focus(focus);
    // The key that moved the focus here took the control away: the move goes on, as it passes
    // a control disabled before.
    move_focus(focus, landed_by);
  }
  move_focus(focus, focus.move);
  if (focus.id == 0) {
    focus.shown = false;
    focus.arrived = false;
    focus.into_view = false;
  }
  focus.move = FocusMove::None;
  return focus.id != before;
}

}  // namespace voran::toolkit
