// Points, sizes and rectangles in points, the toolkit's device-independent unit.
#pragma once

#include <algorithm>

namespace voran::toolkit {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  friend bool operator==(const Vec2&, const Vec2&) = default;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

// Componentwise, so the result need not be either input: max({1, 5}, {3, 2}) is {3, 5}.
inline Vec2 max(Vec2 a, Vec2 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
inline Vec2 min(Vec2 a, Vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

struct Rect {
  Vec2 min{};
  Vec2 max{};

  friend bool operator==(const Rect&, const Rect&) = default;

  static Rect from_min_size(Vec2 min, Vec2 size) { return {min, min + size}; }
  // A rectangle that contains nothing and grows to whatever is added to it.
  static Rect nothing() { return {{1e30f, 1e30f}, {-1e30f, -1e30f}}; }

  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 size() const { return {width(), height()}; }
  Vec2 center() const { return {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f}; }
  // False for zero or negative extent on either axis, such as Rect::nothing() or the intersection
  // of disjoint rectangles.
  bool is_positive() const { return max.x > min.x && max.y > min.y; }
  // Edges count as inside: every comparison is inclusive.
  bool contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

// The smallest rectangle covering both; with Rect::nothing() as one side the result is the other,
// so a bounding box can start empty and grow.
inline Rect union_of(Rect a, Rect b) {
  return {min(a.min, b.min), max(a.max, b.max)};
}
// Disjoint rectangles give min beyond max, e.g. {0,0 to 1,1} and {2,2 to 3,3} give {2,2 to 1,1};
// check is_positive before use.
inline Rect intersection(Rect a, Rect b) {
  return {max(a.min, b.min), min(a.max, b.max)};
}

// Space inside a frame or a scroll area, per side.
struct Margin {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  friend bool operator==(const Margin&, const Margin&) = default;

  static Margin same(float all) { return {all, all, all, all}; }
  Vec2 sum() const { return {left + right, top + bottom}; }
};

// A margin wider than the rectangle leaves min beyond max; nothing clamps it.
inline Rect shrink(Rect rect, Margin margin) {
  return {{rect.min.x + margin.left, rect.min.y + margin.top},
          {rect.max.x - margin.right, rect.max.y - margin.bottom}};
}
// Undoes shrink with the same margin.
inline Rect expand(Rect rect, Margin margin) {
  return {{rect.min.x - margin.left, rect.min.y - margin.top},
          {rect.max.x + margin.right, rect.max.y + margin.bottom}};
}

}  // namespace voran::toolkit
