/*
 * Tests the text file that keeps a window's inner size and stored values. format_store writes a
 * header, an optional size line, one escaped line per value and an end line; parse_store reads all
 * of that back or, on any damage, gives an empty state. Each cut-off file and each damaged case
 * must leave both the size and the values empty, never a partial read. initial_inner_size picks
 * the stored size, then the configured one, then 800 × 600, raising each axis to the minimum when
 * one is given.
 */
#include "framework/window_store.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace voran::framework {
namespace {

// Covers the escaping: a key with a space, backslash and line break, a value with tab, carriage
// return and other control bytes, bytes beyond ASCII kept as they are, and both an empty value and
// an empty key.
StoredState sample_state() {
  StoredState state;
  state.inner_size = toolkit::Vec2{512.5f, 733.25f};
  state.storage.values["plain"] = "value";
  // Every byte that needs an escape, and bytes beyond ASCII that do not.
  state.storage.values["with space\\and\nbreak"] =
      std::string("tab\there\r\x01\x7f end \\ ", 18) + "«ю»";
  state.storage.values["empty"] = "";
  state.storage.values[""] = "empty key";
  return state;
}

// Compares only what the file stores: the size and the values.
bool same(const StoredState& a, const StoredState& b) {
  return a.inner_size == b.inner_size && a.storage.values == b.storage.values;
}

TEST(WindowStoreTest, WhatIsWrittenReadsBackTheSame) {
  const StoredState state = sample_state();
  EXPECT_TRUE(same(parse_store(format_store(state)), state));

  // A default state has neither a size nor values, and it must still round trip.
  const StoredState nothing;
  EXPECT_TRUE(same(parse_store(format_store(nothing)), nothing));

  StoredState values_only = sample_state();
  // The size line is optional: values alone are written and read back without it.
  values_only.inner_size.reset();
  EXPECT_TRUE(same(parse_store(format_store(values_only)), values_only));
}

TEST(WindowStoreTest, EveryValueStaysOnItsOwnLine) {
  const std::string text = format_store(sample_state());
  // Header, size, four values, end.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);
  // The size is written as plain decimals: 512.5 and 733.25 come out exactly.
  EXPECT_TRUE(text.starts_with("VORAN store 1\ninner_size 512.5 733.25\n")) << text;
}

TEST(WindowStoreTest, WindowsLineEndsAreRead) {
  const StoredState state = parse_store("VORAN store 1\r\ninner_size 480 700\r\nend\r\n");
  EXPECT_EQ(state.inner_size, (toolkit::Vec2{480.0f, 700.0f}));
}

TEST(WindowStoreTest, EveryCutOffFileGivesTheDefaults) {
  const std::string text = format_store(sample_state());
  // Every prefix, down to the one that lacks only the final line break, must be refused, so a file
  // counts only with its end line complete.
  for (std::size_t length = 0; length < text.size(); ++length) {
    const StoredState state = parse_store(std::string_view(text).substr(0, length));
    EXPECT_FALSE(state.inner_size.has_value()) << "cut at " << length;
    EXPECT_TRUE(state.storage.values.empty()) << "cut at " << length;
  }
}

struct DamagedCase {
  std::string name;
  std::string text;
};

class DamagedStoreTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStoreTest, GivesTheDefaults) {
  const StoredState state = parse_store(GetParam().text);
  EXPECT_FALSE(state.inner_size.has_value());
  EXPECT_TRUE(state.storage.values.empty());
}

// A valid file with one value, into which the damaged lines are inserted just before the end line,
// so only those lines can make it fail.
std::string body(std::string_view lines) {
  return "VORAN store 1\nvalue key value\n" + std::string(lines) + "end\n";
}

// The cases show the line rules: one space between fields, one size line and unique keys, sizes
// positive, finite and not huge, escapes a backslash with two lower-case hex digits, no raw
// control or NUL bytes, and nothing longer than MAX_STORE_BYTES.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(DamagedCase{"empty", ""},
                      DamagedCase{"other_header", "VORAN store 2\ninner_size 480 700\nend\n"},
                      DamagedCase{"no_header", "inner_size 480 700\nend\n"},
                      DamagedCase{"no_end", "VORAN store 1\ninner_size 480 700\n"},
                      DamagedCase{"text_after_end", "VORAN store 1\nend\ninner_size 480 700\n"},
                      DamagedCase{"unknown_line", body("colour red\n")},
                      DamagedCase{"blank_line", body("\n")},
                      DamagedCase{"size_twice", body("inner_size 480 700\ninner_size 500 700\n")},
                      DamagedCase{"size_missing_height", body("inner_size 480\n")},
                      DamagedCase{"size_extra_word", body("inner_size 480 700 1\n")},
                      DamagedCase{"size_double_space", body("inner_size 480  700\n")},
                      DamagedCase{"size_not_a_number", body("inner_size 480 tall\n")},
                      DamagedCase{"size_trailing_garbage", body("inner_size 480 700px\n")},
                      DamagedCase{"size_zero", body("inner_size 0 700\n")},
                      DamagedCase{"size_negative", body("inner_size 480 -700\n")},
                      DamagedCase{"size_infinite", body("inner_size inf 700\n")},
                      DamagedCase{"size_nan", body("inner_size 480 nan\n")},
                      DamagedCase{"size_huge", body("inner_size 480 1e30\n")},
                      DamagedCase{"key_twice", body("value key other\n")},
                      DamagedCase{"value_with_raw_space", body("value k two words\n")},
                      DamagedCase{"value_missing", body("value lonely\n")},
                      DamagedCase{"escape_cut_off", body("value k abc\\4\n")},
                      DamagedCase{"escape_not_hex", body("value k \\zz\n")},
                      DamagedCase{"escape_upper_case", body("value k \\4A\n")},
                      DamagedCase{"raw_control_byte", body("value k a\tb\n")},
                      DamagedCase{"nul_byte", body(std::string_view("value k a\0b\n", 12))},
                      DamagedCase{"too_long", "VORAN store 1\nvalue k " +
                                                  std::string(MAX_STORE_BYTES, 'x') + "\nend\n"}),
    testing::CaseName{});

// Inputs to initial_inner_size, each optional, and the size it must choose.
struct SizeCase {
  std::string name;
  std::optional<toolkit::Vec2> stored = std::nullopt;
  std::optional<toolkit::Vec2> configured = std::nullopt;
  std::optional<toolkit::Vec2> minimum = std::nullopt;
  toolkit::Vec2 expected;
};

class InitialSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(InitialSizeTest, StoredThenConfiguredNeverBelowTheMinimum) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(initial_inner_size(c.stored, c.configured, c.minimum), c.expected);
}

// Each axis is raised on its own: 100 × 800 with a minimum of 420 × 540 becomes 420 × 800. Without
// a minimum a small stored size stays as it is, and with nothing stored or configured the result
// is 800 × 600.
INSTANTIATE_TEST_SUITE_P(Sizes, InitialSizeTest,
                         ::testing::Values(SizeCase{.name = "stored_wins",
                                                    .stored = toolkit::Vec2{600, 800},
                                                    .configured = toolkit::Vec2{480, 700},
                                                    .minimum = toolkit::Vec2{420, 540},
                                                    .expected = {600, 800}},
                                           SizeCase{.name = "configured_without_store",
                                                    .configured = toolkit::Vec2{480, 700},
                                                    .minimum = toolkit::Vec2{420, 540},
                                                    .expected = {480, 700}},
                                           SizeCase{.name = "stored_too_narrow",
                                                    .stored = toolkit::Vec2{100, 800},
                                                    .configured = toolkit::Vec2{480, 700},
                                                    .minimum = toolkit::Vec2{420, 540},
                                                    .expected = {420, 800}},
                                           SizeCase{.name = "stored_too_small",
                                                    .stored = toolkit::Vec2{100, 100},
                                                    .minimum = toolkit::Vec2{420, 540},
                                                    .expected = {420, 540}},
                                           SizeCase{.name = "no_minimum",
                                                    .stored = toolkit::Vec2{100, 100},
                                                    .expected = {100, 100}},
                                           SizeCase{.name = "nothing_chosen",
                                                    .expected = {800, 600}}),
                         testing::CaseName{});

}  // namespace
}  // namespace voran::framework
