// The runner for tests: no window and no renderer, synthetic input, a frame clock and a scale
// the test sets, and a record of what each frame asked for. It takes the font atlas's pixels
// after a frame as a renderer does, into a texture of its own that tests can read.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/application.h"
#include "framework/frame.h"
#include "toolkit/context.h"
#include "toolkit/ui.h"

namespace voran::framework {

// What the runner made of the font atlas's pixels, as a renderer's texture would hold them.
struct HeadlessFontTexture {
  std::vector<std::uint8_t> pixels{};
  int width = 0;
  int height = 0;
  int uploads = 0;
};

class HeadlessRunner {
 public:
  explicit HeadlessRunner(toolkit::Vec2 screen_size = {480.0f, 700.0f});

  toolkit::Context& context() { return *context_; }

  // Creates the application as the native runner does, without a native window.
  void create(const AppCreator& creator);
  Application& application() { return *application_; }
  // Destroys the application, as at the end of a run.
  void finish() { application_.reset(); }

  // One frame of the application with the queued input.
  const toolkit::FrameOutput& frame();
  // One frame whose interface is `body` alone, for toolkit tests.
  template <class Body>
  const toolkit::FrameOutput& frame_with(Body&& body) {
    ClosureApplication<Body> closure{std::forward<Body>(body)};
    return run(closure);
  }

  // Input for the next frame.
  void move_pointer(toolkit::Vec2 position);
  void remove_pointer();
  void press(toolkit::PointerButton button = toolkit::PointerButton::Primary);
  void release(toolkit::PointerButton button = toolkit::PointerButton::Primary);
  // The release a native runner makes up when the system takes the mouse capture.
  void release_elsewhere(toolkit::PointerButton button = toolkit::PointerButton::Primary);
  // A press and release of `key` with `modifiers` held for it; the modifiers held before
  // (see set_modifiers) are held again afterwards.
  // A press and its release.
  void key(toolkit::Key key, toolkit::Modifiers modifiers = {}, bool repeat = false);
  void key_down(toolkit::Key key, toolkit::Modifiers modifiers = {}, bool repeat = false);
  void key_up(toolkit::Key key, toolkit::Modifiers modifiers = {});
  // Holds `modifiers` from now on, for pointer input such as a Ctrl+click.
  void set_modifiers(toolkit::Modifiers modifiers);
  void type_text(std::u32string_view text);
  void scroll(float lines);

  void set_time(double seconds) { time_ = seconds; }
  void advance_time(double seconds) { time_ += seconds; }
  double time() const { return time_; }
  void set_pixels_per_point(float pixels_per_point) { pixels_per_point_ = pixels_per_point; }
  void set_screen_size(toolkit::Vec2 size) { screen_size_ = size; }
  void set_maximized(std::optional<bool> maximized) { maximized_ = maximized; }

  // What the last frame asked for.
  const toolkit::FrameOutput& last_output() const { return output_; }
  const toolkit::FrameRecord& record() const { return context_->record(); }
  const HeadlessFontTexture& font_texture() const { return font_texture_; }

 private:
  template <class Body>
  struct ClosureApplication final : Application {
    explicit ClosureApplication(Body&& function) : body(std::forward<Body>(function)) {}
    void logic(toolkit::Context&) override {}
    void ui(toolkit::Context&, toolkit::Ui& root) override { body(root); }
    Body body;
  };

  const toolkit::FrameOutput& run(Application& application);

  std::unique_ptr<toolkit::Context> context_;
  std::unique_ptr<Application> application_;
  std::vector<toolkit::InputEvent> events_{};
  toolkit::Modifiers modifiers_{};
  toolkit::FrameOutput output_{};
  HeadlessFontTexture font_texture_{};
  toolkit::Vec2 screen_size_;
  double time_ = 0.0;
  float pixels_per_point_ = 1.0f;
  std::optional<bool> maximized_{};
};

}  // namespace voran::framework
