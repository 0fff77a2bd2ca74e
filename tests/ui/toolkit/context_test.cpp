// The context: consuming key presses, repaint requests, window commands and the cursor in the
// frame's output, and fonts baked for every size and scale in use.
#include <cstdint>
#include <ostream>

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/case_name.h"
#include "ui/toolkit/toolkit_test.h"

namespace voran::toolkit::testing {
namespace {

// Designated initialisers leave every unnamed modifier at its default.
constexpr Modifiers CTRL{.ctrl = true};
constexpr Modifiers CTRL_SHIFT{.ctrl = true, .shift = true};

class ContextTest : public ToolkitTest {};

// Two presses are queued before one frame. The first consume_key returns their count, 2, and takes
// both, so the second call finds nothing.
TEST_F(ContextTest, ConsumeKeyTakesEveryMatchingPressOfTheFrame) {
  runner.key(Key::Enter, CTRL);
  runner.key(Key::Enter, CTRL);
  int first = -1;
  int second = -1;
  frame([&](Ui& ui) {
    first = ui.ctx().consume_key(CTRL, Key::Enter);
    second = ui.ctx().consume_key(CTRL, Key::Enter);
  });
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
  // The releases came in the next frame; no press is left for it.
  int next = -1;
  frame([&](Ui& ui) { next = ui.ctx().consume_key(CTRL, Key::Enter); });
  EXPECT_EQ(next, 0);
}

// `pressed` with `held` is what the runner sends; `wanted` with `named` is what consume_key asks
// for; `consumed` is the expected count.
struct ConsumeCase {
  const char* name;
  Key pressed;
  Modifiers held;
  Key wanted;
  Modifiers named;
  int consumed;

  // PrintTo lets gtest print the case by its name instead of its bytes.
  friend void PrintTo(const ConsumeCase& press, std::ostream* out) { *out << press.name; }
};

class ConsumeModifiersTest : public ContextTest,
                             public ::testing::WithParamInterface<ConsumeCase> {};

// Every named modifier must be held, while extra held ones are allowed. Naming no modifier matches
// a press with any modifiers.
TEST_P(ConsumeModifiersTest, NeedsOnlyTheNamedModifiers) {
  const ConsumeCase& param = GetParam();
  runner.key(param.pressed, param.held);
  int consumed = -1;
  frame([&](Ui& ui) { consumed = ui.ctx().consume_key(param.named, param.wanted); });
  EXPECT_EQ(consumed, param.consumed);
}

INSTANTIATE_TEST_SUITE_P(Presses, ConsumeModifiersTest,
                         ::testing::Values(ConsumeCase{.name = "ExtraShiftStillMatchesCtrl",
                                                       .pressed = Key::Enter,
                                                       .held = CTRL_SHIFT,
                                                       .wanted = Key::Enter,
                                                       .named = CTRL,
                                                       .consumed = 1},
                                           ConsumeCase{.name = "CtrlAloneDoesNotMatchCtrlShift",
                                                       .pressed = Key::C,
                                                       .held = CTRL,
                                                       .wanted = Key::C,
                                                       .named = CTRL_SHIFT,
                                                       .consumed = 0},
                                           ConsumeCase{.name = "NoModifiersNamedMatchesAny",
                                                       .pressed = Key::Escape,
                                                       .held = CTRL,
                                                       .wanted = Key::Escape,
                                                       .named = {},
                                                       .consumed = 1},
                                           ConsumeCase{.name = "CtrlNamedButNotHeld",
                                                       .pressed = Key::Enter,
                                                       .held = {},
                                                       .wanted = Key::Enter,
                                                       .named = CTRL,
                                                       .consumed = 0},
                                           ConsumeCase{.name = "OtherKey",
                                                       .pressed = Key::A,
                                                       .held = CTRL,
                                                       .wanted = Key::Enter,
                                                       .named = CTRL,
                                                       .consumed = 0}),
                         voran::testing::CaseName{});

// consume_key removes the press from ImGui's state within the same frame, so any ImGui query after
// it no longer sees the key.
TEST_F(ContextTest, ConsumedPressDoesNotReachImGui) {
  runner.key(Key::Enter);
  bool seen_before = false;
  bool seen_after = true;
  frame([&](Ui& ui) {
    seen_before = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter));
    ui.ctx().consume_key({}, Key::Enter);
    seen_after = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter));
  });
  EXPECT_TRUE(seen_before);
  EXPECT_FALSE(seen_after);
}

TEST_F(ContextTest, ModifiersOfAPressHoldForItsFrame) {
  // Ctrl goes down, Enter goes down and up, Ctrl comes up, all before one frame: the frame
  // sees Enter pressed with Ctrl held, the next one sees Ctrl up.
  runner.key(Key::Enter, CTRL);
  bool ctrl_with_press = false;
  frame([&](Ui&) { ctrl_with_press = ImGui::GetIO().KeyCtrl; });
  bool ctrl_after = true;
  frame([&](Ui&) { ctrl_after = ImGui::GetIO().KeyCtrl; });
  EXPECT_TRUE(ctrl_with_press);
  EXPECT_FALSE(ctrl_after);
}

// How a press over a button and its release reach the context.
enum class PressKind : std::uint8_t {
  Ordinary,
  // The interface claims the press before the button is drawn.
  Claimed,
  // The runner makes the release up: the system took the capture.
  ReleasedElsewhere,
};

struct PressCase {
  const char* name;
  PressKind kind;
  // Frames in which the button reports itself held: the press and the one after it.
  int held_frames;
  int clicks;

  friend void PrintTo(const PressCase& press, std::ostream* out) { *out << press.name; }
};

class PressTest : public ContextTest, public ::testing::WithParamInterface<PressCase> {};

// When claiming, the claim comes before the button is added, so the button never sees the press.
// primary_pressed() still reports it to the claimer.
TEST_P(PressTest, OnlyAnOrdinaryPressAndReleaseClicks) {
  const PressCase& param = GetParam();
  bool claim = param.kind == PressKind::Claimed;
  bool claimer_saw_press = false;
  int held_frames = 0;
  int clicks = 0;
  Rect rect{};
  const auto body = [&](Ui& ui) {
    if (claim && ui.ctx().primary_pressed()) {
      ui.ctx().claim_primary_press();
      claimer_saw_press = ui.ctx().primary_pressed();
    }
    const Response response = add(ui, Button{.caption = "target", .min_size = {100.0f, 40.0f}});
    rect = response.rect;
    held_frames += response.pressed_down ? 1 : 0;
    clicks += response.clicked ? 1 : 0;
  };
  // The first frame only lays out the button so that its rect is known before the pointer moves
  // there.
  frame(body);
  runner.move_pointer(rect.center());
  runner.press();
  frame(body);
  // A 5-point shift keeps the pointer inside the 100-point-wide button, so the press stays on
  // target.
  runner.move_pointer(rect.center() + Vec2{5.0f, 0.0f});
  frame(body);
  if (param.kind == PressKind::ReleasedElsewhere) {
    runner.release_elsewhere();
  } else {
    runner.release();
  }
  frame(body);
  frame(body);
  EXPECT_EQ(held_frames, param.held_frames);
  EXPECT_EQ(clicks, param.clicks);
  EXPECT_EQ(claimer_saw_press, param.kind == PressKind::Claimed) << "the claimer still sees it";

  // Whatever happened to that press, the next one is an ordinary click.
  claim = false;
  clicks = 0;
  runner.advance_time(1.0);
  click_at(rect.center(), body);
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressTest,
    ::testing::Values(
        PressCase{.name = "Ordinary", .kind = PressKind::Ordinary, .held_frames = 2, .clicks = 1},
        PressCase{.name = "Claimed", .kind = PressKind::Claimed, .held_frames = 0, .clicks = 0},
        PressCase{.name = "ReleasedElsewhere",
                  .kind = PressKind::ReleasedElsewhere,
                  .held_frames = 2,
                  .clicks = 0}),
    voran::testing::CaseName{});

TEST_F(ContextTest, AClaimedPressIsNoHalfOfADoubleClick) {
  bool claim = false;
  int double_clicks = 0;
  Rect rect{};
  const auto body = [&](Ui& ui) {
    if (claim && ui.ctx().primary_pressed()) {
      ui.ctx().claim_primary_press();
    }
    const Response area = ui.allocate_response({100.0f, 40.0f}, Sense::click_and_drag());
    rect = area.rect;
    double_clicks += area.double_clicked ? 1 : 0;
  };
  frame(body);
  // Each round is two clicks. In the first round the first click is claimed; in the second round
  // both clicks are ordinary.
  for (const bool first_claimed : {true, false}) {
    // The one-second gap keeps a click of one round from pairing with a click of the round before.
    runner.advance_time(1.0);
    claim = first_claimed;
    click_at(rect.center(), body);
    claim = false;
    click_at(rect.center(), body);
  }
  // Only the second pair, two ordinary presses, is a double-click.
  EXPECT_EQ(double_clicks, 1);
}

// The second field of a Duration holds nanoseconds, as {2, 500'000'000} for two and a half seconds
// shows, so this helper leaves it at zero.
platform::Duration seconds(std::uint64_t whole) {
  return {whole, 0};
}

TEST_F(ContextTest, EarliestRepaintRequestWins) {
  // Two warm-up frames: the first bakes fonts and asks for nothing more after.
  frame([](Ui&) {});
  EXPECT_FALSE(frame([](Ui&) {}).repaint_after.has_value());

  // The result is the shortest delay, 2.5 s, taken from the requests of 5, 2.5 and 3 seconds; the
  // order they were made in does not matter.
  const FrameOutput& delayed = frame([](Ui& ui) {
    ui.ctx().request_repaint_after(seconds(5));
    ui.ctx().request_repaint_after({2, 500'000'000});
    ui.ctx().request_repaint_after(seconds(3));
  });
  ASSERT_TRUE(delayed.repaint_after.has_value());
  EXPECT_EQ(*delayed.repaint_after, (platform::Duration{2, 500'000'000}));

  // request_repaint() counts as a zero delay, so it beats both the 1-second and 4-second requests
  // around it.
  const FrameOutput& at_once = frame([](Ui& ui) {
    ui.ctx().request_repaint_after(seconds(1));
    ui.ctx().request_repaint();
    ui.ctx().request_repaint_after(seconds(4));
  });
  ASSERT_TRUE(at_once.repaint_after.has_value());
  EXPECT_EQ(*at_once.repaint_after, platform::Duration{});

  // Sub-second requests compare by the nanosecond field: 0.1 s wins over 0.9 s.
  const FrameOutput& sub_second = frame([](Ui& ui) {
    ui.ctx().request_repaint_after({0, 900'000'000});
    ui.ctx().request_repaint_after({0, 100'000'000});
  });
  ASSERT_TRUE(sub_second.repaint_after.has_value());
  EXPECT_EQ(*sub_second.repaint_after, (platform::Duration{0, 100'000'000}));

  // Requests made in one frame do not carry over into the next.
  EXPECT_FALSE(frame([](Ui&) {}).repaint_after.has_value());
}

struct InputCase {
  const char* name;
  // The cases use capture-less lambdas, which convert to this plain function pointer.
  void (*give)(framework::HeadlessRunner& runner);
  // The frame that handled it asks for another at once.
  bool frame_after;

  friend void PrintTo(const InputCase& input, std::ostream* out) { *out << input.name; }
};

class FrameAfterInputTest : public ContextTest, public ::testing::WithParamInterface<InputCase> {};

// What a widget did with the input shows only from the next frame for everything drawn above it.
TEST_P(FrameAfterInputTest, AFrameThatHandledAClickOrAKeyAsksForOneMore) {
  const InputCase& param = GetParam();
  // The pointer is placed and two frames are drawn first, so warm-up and pointer arrival have
  // settled before the input under test.
  runner.move_pointer({10.0f, 10.0f});
  frame([](Ui&) {});
  frame([](Ui&) {});
  param.give(runner);
  const FrameOutput& handled = frame([](Ui&) {});
  // Presses of either button, key downs and typed text ask for an immediate frame; a bare pointer
  // move or no input asks for none.
  EXPECT_EQ(handled.repaint_after.has_value(), param.frame_after);
  if (handled.repaint_after) {
    EXPECT_EQ(*handled.repaint_after, platform::Duration{});
  }
  EXPECT_FALSE(frame([](Ui&) {}).repaint_after.has_value()) << "then idle";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FrameAfterInputTest,
    ::testing::Values(
        InputCase{.name = "Press",
                  .give = [](framework::HeadlessRunner& r) { r.press(); },
                  .frame_after = true},
        InputCase{.name = "SecondaryPress",
                  .give = [](framework::HeadlessRunner& r) { r.press(PointerButton::Secondary); },
                  .frame_after = true},
        InputCase{.name = "KeyDown",
                  .give = [](framework::HeadlessRunner& r) { r.key_down(Key::Tab); },
                  .frame_after = true},
        InputCase{.name = "Text",
                  .give = [](framework::HeadlessRunner& r) { r.type_text(U"7"); },
                  .frame_after = true},
        InputCase{.name = "PointerMove",
                  .give =
                      [](framework::HeadlessRunner& r) {
                        r.move_pointer({20.0f, 20.0f});
                      },
                  .frame_after = false},
        InputCase{
            .name = "Nothing", .give = [](framework::HeadlessRunner&) {}, .frame_after = false}),
    voran::testing::CaseName{});

// Commands keep the order they were sent in. The cursor and the commands are reset with each
// frame, back to Default and empty.
TEST_F(ContextTest, CommandsAndCursorBelongToTheFrameThatSentThem) {
  const FrameOutput& sent = frame([](Ui& ui) {
    ui.ctx().send_command(command::BeginResize{ResizeEdge::SouthEast});
    ui.ctx().send_command(command::Close{});
    ui.ctx().set_cursor(CursorIcon::ResizeNwSe);
  });
  ASSERT_EQ(sent.commands.size(), 2u);
  EXPECT_EQ(sent.commands[0], WindowCommand{command::BeginResize{ResizeEdge::SouthEast}});
  EXPECT_EQ(sent.commands[1], WindowCommand{command::Close{}});
  EXPECT_EQ(sent.cursor, CursorIcon::ResizeNwSe);

  const FrameOutput& next = frame([](Ui&) {});
  EXPECT_TRUE(next.commands.empty());
  EXPECT_EQ(next.cursor, CursorIcon::Default);
}

// A size not yet baked is drawn first with another font and asks for an immediate frame. The next
// frame bakes it, reports the texture change and asks for nothing more.
TEST_F(ContextTest, NewFontSizeIsBakedForTheNextFrame) {
  const FontId wanted{23.0f, FontFamily::proportional()};
  frame([](Ui&) {});
  float first_size = 0.0f;
  const FrameOutput& first = frame([&](Ui& ui) { first_size = ui.ctx().font(wanted)->FontSize; });
  EXPECT_NE(first_size, 23.0f);
  EXPECT_FALSE(first.font_texture_changed);
  // The frame drew with a stand-in and asks for another with the real font.
  ASSERT_TRUE(first.repaint_after.has_value());
  EXPECT_EQ(*first.repaint_after, platform::Duration{});

  float second_size = 0.0f;
  const FrameOutput& second = frame([&](Ui& ui) { second_size = ui.ctx().font(wanted)->FontSize; });
  EXPECT_TRUE(second.font_texture_changed);
  EXPECT_EQ(second_size, 23.0f);
  EXPECT_FALSE(second.repaint_after.has_value());
  // Once the size is baked, further frames leave the font texture alone.
  EXPECT_FALSE(frame([](Ui&) {}).font_texture_changed);
}

// A new pixels_per_point rebakes every font at that many pixels per point. Scale brings the size
// back to points: a 12-point font, for instance, is baked at 24 pixels with Scale 0.5.
TEST_F(ContextTest, NewScaleRebuildsEveryFont) {
  const FontId body = text_style_font(test_style(), TextStyle::Body);
  frame([](Ui&) {});
  EXPECT_FALSE(frame([](Ui&) {}).font_texture_changed);
  runner.set_pixels_per_point(2.0f);
  float baked = 0.0f;
  float points = 0.0f;
  const FrameOutput& scaled = frame([&](Ui& ui) {
    ImFont* font = ui.ctx().font(body);
    baked = font->FontSize;
    points = font->FontSize * font->Scale;
  });
  EXPECT_TRUE(scaled.font_texture_changed);
  // Baked at twice the pixels, laid out at the same points.
  EXPECT_EQ(baked, 2.0f * body.size);
  EXPECT_EQ(points, body.size);
  EXPECT_FALSE(frame([](Ui&) {}).font_texture_changed);
}

}  // namespace
}  // namespace voran::toolkit::testing
