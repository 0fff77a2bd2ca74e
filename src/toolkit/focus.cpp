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

Vec2 origin_of(const Focus& focus, int area) {
  return area == WINDOW_AREA ? Vec2{} : focus.areas[static_cast<std::size_t>(area)].origin;
}

WidgetId id_of(const Focus& focus, int area) {
  return area == WINDOW_AREA ? 0 : focus.areas[static_cast<std::size_t>(area)].id;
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

std::optional<Place> resolve(const Focus& focus, const std::vector<FocusLevel>& place) {
  if (place.empty()) {
    return std::nullopt;
  }
  Place resolved{.area = WINDOW_AREA, .rect = place.front().rect};
  for (const FocusLevel& level : place | std::views::drop(1)) {
    const auto area = std::ranges::find_if(focus.areas, [&](const FocusArea& candidate) {
      return candidate.id == level.area && candidate.parent == resolved.area;
    });
    if (area == focus.areas.end()) {
      break;
    }
    resolved = {.area = static_cast<int>(area - focus.areas.begin()), .rect = level.rect};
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

void append_in_reading_order(const Focus& focus, int area, const std::optional<Place>& lost,
                             std::vector<int>& order) {
  std::vector<OrderItem> items;
  if (lost && lost->area == area) {
    // First of all that stand in the same place: a control that moved up into it stood after.
    items.push_back({.rect = lost->rect});
  }
  for (std::size_t index = 0; index < focus.stops.size(); ++index) {
    if (focus.stops[index].area == area) {
      items.push_back({.rect = focus.stops[index].rect, .stop = static_cast<int>(index)});
    }
  }
  for (std::size_t index = 0; index < focus.areas.size(); ++index) {
    if (focus.areas[index].parent == area) {
      items.push_back({.rect = focus.areas[index].rect, .area = static_cast<int>(index)});
    }
  }
  sort_in_reading_order(items);
  for (const OrderItem& item : items) {
    if (item.area != WINDOW_AREA) {
      append_in_reading_order(focus, item.area, lost, order);
    } else {
      order.push_back(item.stop);
    }
  }
}

std::vector<int> order_with(const Focus& focus, const std::optional<Place>& lost) {
  std::vector<int> order;
  order.reserve(focus.stops.size() + 1);
  append_in_reading_order(focus, WINDOW_AREA, lost, order);
  return order;
}

// The stop's place, from the window down.
void remember_place(Focus& focus, const FocusStop& stop) {
  std::vector<FocusLevel>& place = focus.place;
  focus.place_of = stop.id;
  place.clear();
  place.push_back({.area = id_of(focus, stop.area), .rect = stop.rect});
  for (int area = stop.area; area != WINDOW_AREA;
       area = focus.areas[static_cast<std::size_t>(area)].parent) {
    const FocusArea& holder = focus.areas[static_cast<std::size_t>(area)];
    place.push_back({.area = id_of(focus, holder.parent), .rect = holder.rect});
  }
  std::ranges::reverse(place);
}

const FocusStop* stop_of(const Focus& focus, WidgetId id) {
  if (id == 0) {
    return nullptr;
  }
  const auto stop =
      std::ranges::find_if(focus.stops, [&](const FocusStop& each) { return each.id == id; });
  return stop == focus.stops.end() ? nullptr : &*stop;
}

// The control a Tab reaches from the focused one, or from where a lost one stood; from nowhere,
// the first or the last.
WidgetId moved(const Focus& focus, FocusMove move) {
  const WidgetId from_id = focus.id != 0 ? focus.id : focus.place_of;
  const bool lost = stop_of(focus, from_id) == nullptr;
  const std::vector<int> order =
      order_with(focus, lost ? resolve(focus, focus.place) : std::nullopt);
  const auto from = std::ranges::find_if(order, [&](int stop) {
    return lost ? stop == LOST_PLACE
                : stop != LOST_PLACE && focus.stops[static_cast<std::size_t>(stop)].id == from_id;
  });
  const std::size_t count = order.size();
  if (from == order.end()) {
    if (count == 0) {
      return 0;
    }
    const int stop = move == FocusMove::Next ? order.front() : order.back();
    return focus.stops[static_cast<std::size_t>(stop)].id;
  }
  if (count == 1) {
    // Only the lost place, or the one control.
    return lost ? 0 : from_id;
  }
  const auto index = static_cast<std::size_t>(from - order.begin());
  const int stop =
      move == FocusMove::Next ? order[(index + 1) % count] : order[(index + count - 1) % count];
  return focus.stops[static_cast<std::size_t>(stop)].id;
}

}  // namespace

void begin_focus_frame(Focus& focus, FocusMove move, bool pointer_pressed) {
  focus.stops.clear();
  focus.areas.clear();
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
  focus.stops.push_back({.id = id, .area = area, .rect = moved_by(rect, origin_of(focus, area))});
}

void open_focus_area(Focus& focus, WidgetId id, Vec2 origin) {
  focus.areas.push_back({.id = id, .parent = innermost_open_area(focus), .origin = origin});
  focus.open_areas.push_back(static_cast<int>(focus.areas.size() - 1));
}

void close_focus_area(Focus& focus, Rect rect) {
  platform::check(!focus.open_areas.empty(), "a focus area closed that was never opened");
  FocusArea& area = focus.areas[static_cast<std::size_t>(focus.open_areas.back())];
  focus.open_areas.pop_back();
  area.rect = moved_by(rect, origin_of(focus, area.parent));
}

bool end_focus_frame(Focus& focus) {
  const WidgetId before = focus.id;
  if (focus.pointer_pressed && !focus.pointer_taken) {
    focus.id = 0;
    focus.place.clear();
    focus.place_of = 0;
  }
  if (const FocusStop* stop = stop_of(focus, focus.id)) {
    remember_place(focus, *stop);
  } else {
    // Gone or disabled: no other control takes the focus, so a key pressed next acts on
    // nothing; the place stays for the next Tab.
    focus.id = 0;
  }
  if (focus.move != FocusMove::None) {
    focus.id = moved(focus, focus.move);
    if (const FocusStop* stop = stop_of(focus, focus.id)) {
      remember_place(focus, *stop);
    }
    focus.shown = focus.id != 0;
    focus.arrived = focus.id != 0;
    focus.into_view = focus.id != 0;
  }
  if (focus.id == 0) {
    focus.shown = false;
    focus.arrived = false;
    focus.into_view = false;
  }
  focus.move = FocusMove::None;
  return focus.id != before;
}

}  // namespace voran::toolkit
