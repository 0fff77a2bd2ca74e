// VORAN's interface run headless on fakes of the system's services, as the interface tests, the
// layout probe and the frame benchmark all drive it: the language stored before the start, frames
// run until the layout stands still, and clicks, double clicks, typing and keys sent to widgets
// named by id as a user makes them. The end-to-end scripts click VORAN.exe where the probe says,
// so they are right only while the probe clicks as the tests do: all three drive it from here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/headless/headless_runner.h"
#include "platform/random_source.h"
#include "support/fake_clipboard.h"
#include "support/fake_clock.h"
#include "support/fake_desktop.h"
#include "support/fake_registry.h"
#include "support/scripted_random_source.h"
#include "toolkit/frame_record.h"
#include "ui/app.h"
#include "ui/services.h"

namespace voran::testing {

// Frames run after the start and after each input until the panels, each sized from the frame
// before, stand still.
inline constexpr int SETTLE_FRAMES = 6;

struct ProgramSetup {
  toolkit::Vec2 size{480.0f, 700.0f};
  // The language stored in the registry for the start to read ("en", "ru").
  std::u16string_view language = u"en";
  // A random source in place of the scripted one (the benchmark's is the system's); it must
  // outlive the program.
  platform::RandomSource* random = nullptr;
};

// Whether an input by id found its widget; with Missing, nothing was sent.
enum class Target : std::uint8_t { Found, Missing };

class HeadlessProgram {
 public:
  explicit HeadlessProgram(const ProgramSetup& setup = {});
  ~HeadlessProgram() { runner.finish(); }
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  // Stores the language, creates the application as the program does and settles. Until then the
  // fakes and the runner serve tests of the creation itself or of the toolkit alone.
  void start();
  ui::App& app();

  // One frame of the queued input, its record then read by `check_frame`.
  const toolkit::FrameOutput& frame();
  // SETTLE_FRAMES frames without input.
  void settle();
  // The pointer leaves the window and the frames settle: the state at rest.
  void rest();
  const toolkit::FrameRecord& record() const { return runner.record(); }

  // The widget of the last frame named `id` ("kind/password"), scroll areas aside: where an input
  // by id goes, whether it takes it or not (a disabled field is typed into as a user would).
  // Null when nothing is named so.
  const toolkit::WidgetRecord* find_id(std::string_view id) const;
  // Whether the section `name` ("activity") shows its content; false when it is not drawn.
  bool section_open(std::string_view name) const;

  // A move over `point` in one frame, the press in the next and the release in the one after;
  // the release's frame returned.
  const toolkit::FrameOutput& click_at(toolkit::Vec2 point);
  // The same over the centre of the widget named `id`.
  [[nodiscard]] Target click(std::string_view id);
  // Two clicks over the widget, a second apart from any earlier click so that the first is not
  // taken for a second one: a number field's edit opens.
  [[nodiscard]] Target double_click(std::string_view id);
  // A double click on the field, `text` typed in the next frame and Enter in the one after.
  [[nodiscard]] Target type_into(std::string_view id, std::u32string_view text);
  // A press and release at the first point down the middle of the window where no interactive
  // widget stands, then the pointer gone: no control has the focus. Missing when no such point.
  [[nodiscard]] Target click_where_no_control();
  // A press and release of `key` with `modifiers` held for it, the frame that sees them and the
  // next: the focus moves when a frame ends and shows in the next. The last frame returned.
  const toolkit::FrameOutput& key(toolkit::Key key, toolkit::Modifiers modifiers = {});

  FakeClipboard clipboard;
  FakeClock clock{{100, 0}};
  FakeRegistry registry;
  ScriptedRandomSource random;
  FakeDesktop desktop;
  ui::Services services;
  framework::HeadlessRunner runner;
  // Reads the record of every frame run here (the tests check that no two widgets share an id).
  std::function<void(const toolkit::FrameRecord&)> check_frame{};

 private:
  std::u16string language_;
};

// Stores `code` ("en") as the language a start reads from the registry.
void store_language(FakeRegistry& registry, std::u16string_view code);

}  // namespace voran::testing
