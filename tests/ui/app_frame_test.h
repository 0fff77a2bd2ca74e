// Whole frames of the application through the headless runner, with helpers to click a widget
// found by its text.
#pragma once

#include <string_view>

#include "support/memory_recorder.h"
#include "ui/create_app.h"
#include "ui/ui_frame_test.h"
#include "ui/voran_application.h"

namespace voran::ui {

class AppFrameTest : public UiFrameTest {
 public:
  AppFrameTest() {
    ui_language = UiLanguage::English;
    registry.put(u"Software\\VORAN", u"Language",
                 {1, testing::utf16_bytes(std::u16string_view{u"en\0", 3})});
    runner.create(
        [this](framework::CreationContext& creation) { return create_app(creation, services); });
    // Panels size themselves from the frame before: let the window settle.
    settle();
  }

  void TearDown() override {
    runner.finish();
    EXPECT_EQ(testing::live_secret_blocks(), 0u);
  }

  App& app() { return static_cast<VoranApplication&>(runner.application()).app(); }

  // One frame; no two interactive widgets of it may share an id.
  const toolkit::FrameOutput& frame() {
    const toolkit::FrameOutput& output = runner.frame();
    EXPECT_TRUE(runner.record().duplicate_ids.empty())
        << "widgets share the id of " << runner.record().duplicate_ids.front();
    return output;
  }

  void settle() {
    for (int i = 0; i < 4; ++i) {
      frame();
    }
  }

  // Press over the widget in one frame, release in the next (the frame returned).
  const toolkit::FrameOutput& click(std::string_view text) {
    runner.move_pointer(widget(text).rect.center());
    frame();
    runner.press();
    frame();
    runner.release();
    return frame();
  }

  // The same for the widget named `id`.
  const toolkit::FrameOutput& click_id(std::string_view id) {
    runner.move_pointer(by_id(id).rect.center());
    frame();
    runner.press();
    frame();
    runner.release();
    return frame();
  }

  void hover(std::string_view text) {
    runner.move_pointer(widget(text).rect.center());
    frame();
  }

  static bool repaint_at_once(const toolkit::FrameOutput& output) {
    return output.repaint_after && *output.repaint_after == platform::Duration{};
  }
};

}  // namespace voran::ui
