// Whole frames of the application through the shared headless harness, with helpers to click a
// widget found by its text or by its id and to type into a field.
#pragma once

#include <string_view>

#include "support/memory_recorder.h"
#include "ui/ui_frame_test.h"
#include "ui/voran_application.h"

namespace voran::ui {

class AppFrameTest : public UiFrameTest {
 public:
  AppFrameTest() {
    ui_language = UiLanguage::English;
    // No two interactive widgets of a frame may share an id.
    program.check_frame = [](const toolkit::FrameRecord& record) {
      EXPECT_TRUE(record.duplicate_ids.empty())
          << "widgets share the id of " << record.duplicate_ids.front();
    };
    program.start();
  }

  void TearDown() override {
    runner.finish();
    EXPECT_EQ(testing::live_secret_blocks(), 0u);
  }

  App& app() { return program.app(); }

  const toolkit::FrameOutput& frame() { return program.frame(); }
  void settle() { program.settle(); }

  // A move over the widget, the press and the release, a frame each (the release's returned).
  const toolkit::FrameOutput& click(std::string_view text) {
    return program.click_at(widget(text).rect.center());
  }

  // The same for the widget named `id`.
  const toolkit::FrameOutput& click_id(std::string_view id) {
    EXPECT_EQ(program.click(id), testing::Target::Found) << "no widget is named " << id;
    return runner.last_output();
  }

  // Opens the number field's edit with a double click.
  void open_text_input(std::string_view id) {
    EXPECT_EQ(program.double_click(id), testing::Target::Found) << "no widget is named " << id;
  }

  // Starts the text input with a double click, types `text` and presses Enter; returns after
  // the frame that saw the Enter.
  void type_into(std::string_view id, std::u32string_view text) {
    EXPECT_EQ(program.type_into(id, text), testing::Target::Found) << "no widget is named " << id;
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
