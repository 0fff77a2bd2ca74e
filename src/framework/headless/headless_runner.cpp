/*
 * Runs frames for tests without a window. The input helpers queue toolkit events. run builds a
 * RawInput from that queue and the stored time, scale, size and maximized state, and passes it to
 * run_frame. It then copies any new font atlas pixels into the runner's own texture. The queue is
 * emptied each frame, so every event reaches exactly one frame.
 */
#include "framework/headless/headless_runner.h"

#include "platform/fail_fast.h"
#include "toolkit/font_atlas.h"

namespace voran::framework {

HeadlessRunner::HeadlessRunner(toolkit::Vec2 screen_size)
    : context_(std::make_unique<toolkit::Context>()), screen_size_(screen_size) {
  // Recording is on from construction, so record() covers every frame, the first one included.
  context_->set_recording(true);
}

void HeadlessRunner::create(const AppCreator& creator) {
  CreationContext creation{*context_, NativeWindow{}};
  application_ = creator(creation);
  // A creator that returns null fails here, at creation, rather than at the first frame.
  platform::check(application_ != nullptr, "the creator made no application");
}

const toolkit::FrameOutput& HeadlessRunner::frame() {
  platform::check(application_ != nullptr, "no application to run");
  return run(*application_);
}

const toolkit::FrameOutput& HeadlessRunner::run(Application& application) {
  toolkit::RawInput input{.time = time_,
                          .pixels_per_point = pixels_per_point_,
                          .screen_size = screen_size_,
                          .focused = true,
                          .maximized = maximized_,
                          .system_dark = true,
                          .events = std::move(events_)};
  // A moved-from vector has no guaranteed contents, so it is cleared before the next frame's input
  // is queued.
  events_.clear();
  output_ = run_frame(*context_, application, std::move(input));
  toolkit::FontAtlas& atlas = context_->font_atlas();
  // Pixels are copied only when the atlas reports coverage; texture_made then receives this
  // texture, and uploads counts how many times that happened.
  if (const std::optional<toolkit::FontCoverage> coverage = atlas.coverage()) {
    font_texture_.pixels.assign(coverage->pixels.begin(), coverage->pixels.end());
    font_texture_.width = coverage->width;
    font_texture_.height = coverage->height;
    ++font_texture_.uploads;
    atlas.texture_made(&font_texture_);
  }
  return output_;
}

void HeadlessRunner::move_pointer(toolkit::Vec2 position) {
  events_.emplace_back(toolkit::PointerMoved{position});
}

void HeadlessRunner::remove_pointer() {
  events_.emplace_back(toolkit::PointerGone{});
}

void HeadlessRunner::press(toolkit::PointerButton button) {
  events_.emplace_back(toolkit::PointerButtonEvent{button, true});
}

void HeadlessRunner::release(toolkit::PointerButton button) {
  events_.emplace_back(toolkit::PointerButtonEvent{button, false});
}

void HeadlessRunner::release_elsewhere(toolkit::PointerButton button) {
  events_.emplace_back(
      toolkit::PointerButtonEvent{.button = button, .pressed = false, .released_elsewhere = true});
}

void HeadlessRunner::key(toolkit::Key key, toolkit::Modifiers modifiers, bool repeat) {
  // As typed: the modifiers go down first and come up after the key, back to those held.
  if (modifiers != modifiers_) {
    events_.emplace_back(toolkit::ModifiersChanged{modifiers});
  }
  events_.emplace_back(toolkit::KeyEvent{key, true, repeat, modifiers});
  events_.emplace_back(toolkit::KeyEvent{key, false, false, modifiers});
  if (modifiers != modifiers_) {
    events_.emplace_back(toolkit::ModifiersChanged{modifiers_});
  }
}

void HeadlessRunner::set_modifiers(toolkit::Modifiers modifiers) {
  // Stored so that later key() calls return to these modifiers after their own.
  modifiers_ = modifiers;
  events_.emplace_back(toolkit::ModifiersChanged{modifiers});
}

void HeadlessRunner::key_down(toolkit::Key key, toolkit::Modifiers modifiers, bool repeat) {
  events_.emplace_back(toolkit::KeyEvent{key, true, repeat, modifiers});
}

void HeadlessRunner::key_up(toolkit::Key key, toolkit::Modifiers modifiers) {
  events_.emplace_back(toolkit::KeyEvent{key, false, false, modifiers});
}

// One text event per code point, in order.
void HeadlessRunner::type_text(std::u32string_view text) {
  for (const char32_t character : text) {
    events_.emplace_back(toolkit::TextEvent{character});
  }
}

// Only the vertical part is set; the horizontal part is always 0.
void HeadlessRunner::scroll(float lines) {
  events_.emplace_back(toolkit::ScrollEvent{{0.0f, lines}});
}

}  // namespace voran::framework
