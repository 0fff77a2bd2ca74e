// The CPU time of one whole frame of VORAN's interface, headless, with the program's fonts (the
// atlas built before timing), at 480 × 700, every section of the page open and 80 results in the
// session history; beside it one frame of Dear ImGui's own demo window through the same runner.
// Goal: no VORAN case above 1 × the demo window's frame. The frame record the tests use is off,
// as in the program.
//
// Run by hand: build/host/tests/bench/frame_bench --benchmark_repetitions=5
//
// The page is scrolled to its end, so the history's rows are in view (a list wholly outside the
// page's view is built all the same, for the keyboard focus, but draws nothing).
//
// Measured on the 8-core development machine with nothing else running (RelWithDebInfo, g++ 12),
// CPU time per frame, median of 7 repetitions (the machine's clock varies by about 1.5 × from
// run to run; the ratios stay):
//
//   case                                          per frame   × demo frame
//   ImGui::ShowDemoWindow, default state             5.1 µs       1.0
//   VORAN at start (1 result, sections closed)      22.6 µs       4.4
//   80 passwords of 32 (6 hidden), shown            63.4 µs      12.3
//   80 passwords of 32 (6 hidden), masked           66.6 µs      13.0
//   80 HEX tokens of 1024 bytes, shown              80.2 µs      15.6
//   80 HEX tokens of 1024 bytes, masked             73.7 µs      14.3
//
// Every case is above the goal. The demo window in its default state is a few lines of text and
// closed headers (about 800 vertices); VORAN's page at start already costs 4.4 × that (the
// banner, the kind buttons, the result box, the settings, the footer). The 80 rows add about
// 0.5 µs each: every row is built every frame (its id scope, placing and sensing of its label
// and button, the frame around it), while only the rows in the list's view are laid out and
// drawn, since boxes and shapes outside the clip rectangle are skipped. A cut row label walks
// only the characters it shows. A shown 1024-byte HEX result adds the result box's 2048
// characters, wrapped in full each frame to size its scroll area.

#include <cstdint>
#include <memory>
#include <string_view>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "generator/secret_kind.h"
#include "platform/random_source.h"
#include "support/headless_program.h"
#include "ui/actions.h"

namespace voran {
namespace {

constexpr toolkit::Vec2 WINDOW{480.0f, 700.0f};
// The demo window opens at (650, 20) with a size of 550 × 680: in a window of VORAN's size it
// would lie outside and draw almost nothing, so it gets a screen it fits on.
constexpr toolkit::Vec2 DEMO_SCREEN{1280.0f, 720.0f};
// Past the reveal animation of a new result, so a masked value is settled.
constexpr double SETTLED_AT = 10.0;

struct HistoryCase {
  generator::SecretKind kind;
  std::uint64_t size;
  std::uint64_t hidden;
  bool masked;
};

// The program as it runs, on fakes of the system's services but the real random source.
class Program {
 public:
  Program() { program_.start(); }

  ui::App& app() { return program_.app(); }
  framework::HeadlessRunner& runner() { return program_.runner; }

  // Clicks every closed section open, as many rounds as opening one shows another.
  void open_every_section() {
    for (int round = 0; round < 4; ++round) {
      const toolkit::WidgetRecord* closed = nullptr;
      for (const toolkit::WidgetRecord& widget : program_.record().widgets) {
        if (widget.type == toolkit::WidgetType::CollapsingHeader && widget.shown_text == "closed") {
          closed = &widget;
          break;
        }
      }
      if (closed == nullptr) {
        return;
      }
      program_.click_at(closed->rect.center());
      program_.rest();
    }
  }

  void fill_history(const HistoryCase& c) {
    ui::App& application = app();
    application.selected_kind = c.kind;
    if (c.kind == generator::SecretKind::Password) {
      application.password_options.length = c.size;
    } else {
      application.hex_bytes = c.size;
    }
    application.hidden_enabled = c.hidden > 0;
    application.hidden_count_setting = c.hidden;
    for (std::size_t i = 0; i < ui::HISTORY_LIMIT; ++i) {
      ui::create_secret(application);
    }
    application.value_hidden = c.masked;
    program_.runner.set_time(SETTLED_AT);
    program_.settle();
    // The page scrolled to its end, so the history's rows are in view and drawn.
    program_.runner.move_pointer({WINDOW.x / 2.0f, WINDOW.y / 2.0f});
    program_.runner.scroll(-1000.0f);
    program_.settle();
    program_.rest();
  }

 private:
  std::unique_ptr<platform::RandomSource> random_{platform::make_system_random_source()};
  testing::HeadlessProgram program_{{.size = WINDOW, .random = random_.get()}};
};

void voran_frame(benchmark::State& state, HistoryCase c) {
  Program program;
  program.open_every_section();
  program.fill_history(c);
  if (program.app().session_history.size() != ui::HISTORY_LIMIT) {
    state.SkipWithError("the history is not full");
    return;
  }
  program.runner().context().set_recording(false);
  for (auto _ : state) {
    program.runner().frame();
  }
}

// The page as it opens: one result, every section closed.
void voran_start_frame(benchmark::State& state) {
  Program program;
  program.runner().context().set_recording(false);
  for (auto _ : state) {
    program.runner().frame();
  }
}

void demo_window_frame(benchmark::State& state) {
  // The same context and fonts as the program's frames.
  Program program;
  program.runner().set_screen_size(DEMO_SCREEN);
  program.runner().context().set_recording(false);
  const auto demo = [](toolkit::Ui&) { ImGui::ShowDemoWindow(); };
  for (int i = 0; i < testing::SETTLE_FRAMES; ++i) {
    program.runner().frame_with(demo);
  }
  for (auto _ : state) {
    program.runner().frame_with(demo);
  }
}

using generator::SecretKind;

BENCHMARK(demo_window_frame)->Name("imgui_demo_window")->Unit(benchmark::kMicrosecond);
BENCHMARK(voran_start_frame)->Name("voran_frame/at_start")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(voran_frame, passwords_32_hidden_6_shown,
                  HistoryCase{SecretKind::Password, 32, 6, false})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(voran_frame, passwords_32_hidden_6_masked,
                  HistoryCase{SecretKind::Password, 32, 6, true})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(voran_frame, hex_1024_shown, HistoryCase{SecretKind::Hex, 1024, 0, false})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(voran_frame, hex_1024_masked, HistoryCase{SecretKind::Hex, 1024, 0, true})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace voran

BENCHMARK_MAIN();
