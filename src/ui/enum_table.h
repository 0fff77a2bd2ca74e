// Tables chosen by an enum (its texts in both languages, side by side): one row per enumerator, in
// the enum's order, each naming its enumerator as `key`, so the compiler checks that a table has
// every enumerator where the lookup by value finds it.
#pragma once

#include <array>
#include <cstddef>

#include "platform/fail_fast.h"

namespace voran::ui {

// Row i is the enumerator of value i, and the last row is `last`'s: for a static_assert.
template <class Row, std::size_t N, class Enum>
constexpr bool rows_cover(const std::array<Row, N>& rows, Enum last) {
  if (N != static_cast<std::size_t>(last) + 1) {
    return false;
  }
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].key) != i) {
      return false;
    }
  }
  return true;
}

// The row of `key`; a value no enumerator has ends the process.
template <class Row, std::size_t N, class Enum>
const Row& row_for(const std::array<Row, N>& rows, Enum key) {
  const auto index = static_cast<std::size_t>(key);
  platform::check(index < N, "a table row for every enumerator");
  return rows[index];
}

}  // namespace voran::ui
