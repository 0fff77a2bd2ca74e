// The fixture of headless interface tests: the program's services as fakes and the headless
// runner, from the shared harness (not started here), and helpers to find what a frame drew.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/headless_program.h"
#include "toolkit/frame_record.h"
#include "ui/language.h"
#include "ui/services.h"

namespace voran::ui {

class UiFrameTest : public ::testing::Test {
 public:
  UiFrameTest() : saved_language_(ui_language) {}
  ~UiFrameTest() override { ui_language = saved_language_; }

  const toolkit::WidgetRecord* find(std::string_view text) const {
    for (const toolkit::WidgetRecord& widget : runner.record().widgets) {
      if (widget.text == text) {
        return &widget;
      }
    }
    return nullptr;
  }

  // The record with this text; a failure and an empty record when there is none.
  const toolkit::WidgetRecord& widget(std::string_view text) const {
    const toolkit::WidgetRecord* found = find(text);
    EXPECT_NE(found, nullptr) << "nothing drawn reads \"" << text << "\"";
    static const toolkit::WidgetRecord none{};
    return found != nullptr ? *found : none;
  }

  // The interactive widget named `id` ("kind/password"), or null.
  const toolkit::WidgetRecord* find_id(std::string_view id) const { return program.find_id(id); }

  // The widget named `id`; a failure and an empty record when there is none.
  const toolkit::WidgetRecord& by_id(std::string_view id) const {
    const toolkit::WidgetRecord* found = find_id(id);
    EXPECT_NE(found, nullptr) << "no widget is named \"" << id << "\"";
    static const toolkit::WidgetRecord none{};
    return found != nullptr ? *found : none;
  }

  // The painted shapes of the last frame of `type` inside `area`.
  std::vector<toolkit::ShapeRecord> shapes_in(toolkit::Rect area, toolkit::ShapeType type) const {
    std::vector<toolkit::ShapeRecord> found;
    for (const toolkit::ShapeRecord& shape : runner.record().shapes) {
      if (shape.type == type && shape.rect.min.x >= area.min.x - 0.01f &&
          shape.rect.min.y >= area.min.y - 0.01f && shape.rect.max.x <= area.max.x + 0.01f &&
          shape.rect.max.y <= area.max.y + 0.01f) {
        found.push_back(shape);
      }
    }
    return found;
  }

  // Every record of the last frame with this text.
  std::vector<toolkit::WidgetRecord> all(std::string_view text) const {
    std::vector<toolkit::WidgetRecord> found;
    for (const toolkit::WidgetRecord& widget : runner.record().widgets) {
      if (widget.text == text) {
        found.push_back(widget);
      }
    }
    return found;
  }

  testing::HeadlessProgram program;
  // The harness's fakes and runner under their own names.
  testing::FakeClipboard& clipboard = program.clipboard;
  testing::FakeClock& clock = program.clock;
  testing::FakeRegistry& registry = program.registry;
  testing::ScriptedRandomSource& random = program.random;
  testing::FakeDesktop& desktop = program.desktop;
  Services& services = program.services;
  framework::HeadlessRunner& runner = program.runner;

 private:
  UiLanguage saved_language_;
};

}  // namespace voran::ui
