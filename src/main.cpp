// VORAN.exe: the language, the window's icon and options, the system services, and the run.
#include <memory>
#include <string>
#include <utility>

#include "assets/icon_png.h"
#include "framework/runner.h"
#include "framework/window_options.h"
#include "platform/clipboard_api.h"
#include "platform/desktop_api.h"
#include "platform/error_output.h"
#include "platform/fail_fast.h"
#include "platform/message_box.h"
#include "platform/monotonic_clock.h"
#include "platform/png_decoder.h"
#include "platform/random_source.h"
#include "platform/registry_api.h"
#include "ui/create_app.h"
#include "ui/language.h"
#include "ui/services.h"
#include "ui/texts.h"

namespace voran {

namespace {

constexpr std::string_view APP_NAME = "VORAN";

// Decodes the embedded PNG icon into RGBA pixels. A failure ends the process, because the image is
// part of the program, not the user's input.
framework::IconData window_icon() {
  std::expected<platform::DecodedImage, std::string> decoded =
      platform::decode_png(assets::ICON_PNG);
  if (!decoded.has_value()) {
    platform::fail_fast("embedded VORAN icon: " + decoded.error());
  }
  return {.rgba = std::move(decoded->rgba), .width = decoded->width, .height = decoded->height};
}

// A window without system decorations, centred, 480 by 700 at start and never smaller than 420 by
// 540.
framework::WindowOptions window_options(framework::IconData icon) {
  return {
      .title = "VORAN \u2014 tamsik prod.",
      .app_id = std::string(APP_NAME),
      .icon = std::move(icon),
      .inner_size = toolkit::Vec2{480.0f, 700.0f},
      .min_inner_size = toolkit::Vec2{420.0f, 540.0f},
      .decorations = false,
      .centered = true,
  };
}

// The program, apart from the process entry: the run's error when it could not go ahead, after
// the user has been told.
std::expected<void, framework::RunError> program_main() {
  const std::unique_ptr<platform::RegistryApi> registry = platform::make_system_registry_api();
  // One registry API serves both the language load here and the services below, so it is created
  // before everything else and lives until program_main returns.
  ui::ui_language = ui::load_language(*registry);
  framework::WindowOptions options = window_options(window_icon());

  const std::unique_ptr<platform::RandomSource> random = platform::make_system_random_source();
  const std::unique_ptr<platform::ClipboardApi> clipboard = platform::make_system_clipboard_api();
  const std::unique_ptr<platform::MonotonicClock> clock = platform::make_system_clock();
  const std::unique_ptr<platform::DesktopApi> desktop = platform::make_system_desktop();
  // Services holds only references, so the unique_ptr owners above must outlive the run, which
  // they do as locals of this function.
  const ui::Services services{.random = *random,
                              .clipboard = *clipboard,
                              .clock = *clock,
                              .registry = *registry,
                              .desktop = *desktop};

  std::expected<void, framework::RunError> outcome = framework::run_native(
      APP_NAME, std::move(options), [&services](framework::CreationContext& creation) {
        return ui::create_app(creation, services);
      });
  // On a failed run the user sees a localized message box here, and main then also writes the
  // error to standard error.
  if (!outcome.has_value()) {
    platform::make_system_message_box()->message_box(ui::localized(ui::texts::STARTUP_FAILED),
                                                     APP_NAME, platform::MESSAGE_BOX_ERROR);
  }
  return outcome;
}

}  // namespace

}  // namespace voran

int main() {
  const std::expected<void, voran::framework::RunError> outcome = voran::program_main();
  // A failed run exits with 1 after writing "Error: " and the run error's description to standard
  // error; success exits with 0.
  if (!outcome.has_value()) {
    const std::string description = voran::framework::describe(outcome.error());
    voran::platform::write_error_line({"Error: ", description});
    return 1;
  }
  return 0;
}
