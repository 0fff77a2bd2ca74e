/*
 * Builds the application over fake services and a headless runner and turns test inputs into
 * runner events, one frame each. Inputs by id look the widget up in the record of the last frame
 * run, so they act on what the previous frame drew. All frames pass through frame(), so
 * check_frame sees every record. app() relies on start() having created the application.
 */
#include "support/headless_program.h"

#include <algorithm>

#include "support/varied_bytes.h"
#include "toolkit/collapsing.h"
#include "ui/create_app.h"
#include "ui/language.h"
#include "ui/voran_application.h"

namespace voran::testing {
namespace {

constexpr std::uint32_t REG_SZ = 1;

}  // namespace

// The scripted source gets 65536 deterministic bytes with no fallback value, so running past them
// adds a test failure; services is built from members declared above it, which are constructed
// first.
HeadlessProgram::HeadlessProgram(const ProgramSetup& setup)
    : random(varied_bytes(1 << 16), 0),
      services{setup.random != nullptr ? *setup.random : random, clipboard, clock, registry,
               desktop},
      runner(setup.size),
      language_(setup.language) {}

void HeadlessProgram::start() {
  // Stored before creation, since the application reads the language while it is created.
  store_language(registry, language_);
  runner.create(
      [this](framework::CreationContext& creation) { return ui::create_app(creation, services); });
  settle();
}

ui::App& HeadlessProgram::app() {
  // The downcast holds only once start() has created the application through ui::create_app.
  return static_cast<ui::VoranApplication&>(runner.application()).app();
}

const toolkit::FrameOutput& HeadlessProgram::frame() {
  const toolkit::FrameOutput& output = runner.frame();
  // An empty check_frame is skipped, so frames run unchecked until a test sets one.
  if (check_frame) {
    check_frame(runner.record());
  }
  return output;
}

void HeadlessProgram::settle() {
  for (int i = 0; i < SETTLE_FRAMES; ++i) {
    frame();
  }
}

void HeadlessProgram::rest() {
  runner.remove_pointer();
  settle();
}

const toolkit::WidgetRecord* HeadlessProgram::find_id(std::string_view id) const {
  for (const toolkit::WidgetRecord& widget : runner.record().widgets) {
    // The first match in drawing order wins; a scroll area carrying the same id is passed over.
    if (widget.id_path == id && widget.type != toolkit::WidgetType::ScrollArea) {
      return &widget;
    }
  }
  return nullptr;
}

bool HeadlessProgram::section_open(std::string_view name) const {
  // Looks up "<prefix><name>"; a header missing from the record gives false.
  const toolkit::WidgetRecord* header = find_id(std::string{toolkit::SECTION_ID_PREFIX} += name);
  return header != nullptr && header->shown_text == "open";
}

const toolkit::FrameOutput& HeadlessProgram::click_at(toolkit::Vec2 point) {
  runner.move_pointer(point);
  frame();
  runner.press();
  frame();
  runner.release();
  return frame();
}

Target HeadlessProgram::click(std::string_view id) {
  const toolkit::WidgetRecord* widget = find_id(id);
  if (widget == nullptr) {
    return Target::Missing;
  }
  click_at(widget->rect.center());
  return Target::Found;
}

Target HeadlessProgram::double_click(std::string_view id) {
  const toolkit::WidgetRecord* widget = find_id(id);
  if (widget == nullptr) {
    return Target::Missing;
  }
  // The pointer moves in a frame of its own, then each press and release gets its own frame: five
  // frames in all.
  runner.advance_time(1.0);
  runner.move_pointer(widget->rect.center());
  frame();
  for (int click = 0; click < 2; ++click) {
    runner.press();
    frame();
    runner.release();
    frame();
  }
  return Target::Found;
}

Target HeadlessProgram::type_into(std::string_view id, std::u32string_view text) {
  // A Missing here means double_click found nothing and sent no input.
  if (double_click(id) == Target::Missing) {
    return Target::Missing;
  }
  runner.type_text(text);
  frame();
  runner.key(toolkit::Key::Enter);
  frame();
  return Target::Found;
}

Target HeadlessProgram::click_where_no_control() {
  // The whole scan is done before click_at runs any frame.
  const std::vector<toolkit::WidgetRecord>& widgets = record().widgets;
  const auto covered = [&](toolkit::Vec2 point) {
    return std::ranges::any_of(widgets, [&](const toolkit::WidgetRecord& widget) {
      return widget.interactive && widget.rect.contains(point);
    });
  };
  const toolkit::Rect window = runner.context().screen_rect();
  toolkit::Vec2 point{window.center().x, window.min.y};
  // Steps down one unit at a time along the vertical centre line: in a 480 by 700 window with its
  // top at 0, it tries (240, 0), (240, 1) and so on until no interactive widget's rect contains
  // the point.
  while (point.y < window.max.y && covered(point)) {
    point.y += 1.0f;
  }
  // Reaching the bottom edge means every point on the line is covered.
  if (point.y >= window.max.y) {
    return Target::Missing;
  }
  click_at(point);
  rest();
  return Target::Found;
}

const toolkit::FrameOutput& HeadlessProgram::key(toolkit::Key key, toolkit::Modifiers modifiers) {
  runner.key(key, modifiers);
  frame();
  return frame();
}

void store_language(FakeRegistry& registry, std::u16string_view code) {
  // A terminating NUL is appended, so u"en" is stored as three UTF-16 units, six bytes.
  registry.put(std::u16string{ui::LANGUAGE_KEY_PATH}, std::u16string{ui::LANGUAGE_VALUE_NAME},
               {REG_SZ, utf16_bytes(std::u16string{code} + u'\0')});
}

}  // namespace voran::testing
