// The fixture of the toolkit's headless tests: a runner whose style has easy numbers and a
// distinct colour per widget state, lookups of what a frame drew by its text, and clicks that
// span two frames (the context takes one button change per frame).
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "framework/headless/headless_runner.h"
#include "toolkit/widgets.h"

namespace voran::toolkit::testing {

// Spacing 6 × 4, button padding 8 × 5, interaction size 40 × 24, a plain scroll bar, each
// widget state with a border and a text colour of its own, and a focus mark colour of its own.
Style test_style();
// The focus mark's stroke in that style.
inline constexpr Stroke FOCUS_MARK{1.0f, Color32::from_hex(0xE000E0)};

// The first record of `type` (any type when none) whose text is `text`.
std::optional<WidgetRecord> find_record(const FrameRecord& record, std::string_view text,
                                        std::optional<WidgetType> type = {});

// How far a rectangle's edges may be off: the layout adds floats.
inline constexpr float EPSILON = 1e-3f;

class ToolkitTest : public ::testing::Test {
 protected:
  ToolkitTest();

  // Puts `style` in force from the next frame on.
  void use_style(Style style);

  // One frame whose whole interface is `body`.
  template <class Body>
  const FrameOutput& frame(Body&& body) {
    return runner.frame_with(std::forward<Body>(body));
  }

  // The pointer moves to `point` and the primary button goes down in one frame and up in the
  // next; both frames run `body`.
  template <class Body>
  void click_at(Vec2 point, Body&& body) {
    runner.move_pointer(point);
    runner.press();
    frame(body);
    runner.release();
    frame(body);
  }

  std::optional<WidgetRecord> find(std::string_view text,
                                   std::optional<WidgetType> type = {}) const {
    return find_record(runner.record(), text, type);
  }

  framework::HeadlessRunner runner{{480.0f, 400.0f}};
};

}  // namespace voran::toolkit::testing
