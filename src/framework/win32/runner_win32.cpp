// run_native for Windows: the thread's COM apartment, the window, its GL context and renderer, the
// application, the loop, and the teardown in order.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/runner.h"
#include "framework/win32/com_apartment.h"
#include "framework/win32/gl_context.h"
#include "framework/win32/renderer.h"
#include "framework/win32/run_loop.h"
#include "framework/win32/store_file.h"
#include "framework/win32/window.h"
#include "framework/window_store.h"
#include "platform/win32/wide_text.h"

namespace voran::framework {

namespace {

using win32::GlContext;
using win32::WindowState;

// The part of the run that needs the GL context current: the toolkit, the renderer, the
// application and the loop. Everything it made is gone when it returns.
std::expected<void, RunError> run_with_context(HWND window, WindowState& state, GlContext& gl,
                                               win32::StoreTarget store, const AppCreator& create) {
  toolkit::Context context;
  std::expected<win32::Renderer, RunError> renderer = win32::start_renderer(gl.version);
  if (!renderer.has_value()) {
    return std::unexpected(renderer.error());
  }
  CreationContext creation{.toolkit = context,
                           .window = {.kind = NativeWindow::Kind::Win32, .handle = window}};
  std::unique_ptr<Application> application = create(creation);
  if (application == nullptr) {
    win32::stop_renderer(*renderer);
    return std::unexpected(RunError{RunError::Kind::Run, "the application could not be created"});
  }
  // The toolkit's memory (open sections, scroll positions) is never kept: ImGui's ini file is off.
  // An application that asks to keep it gets a fresh start all the same; that is not supported.
  static_cast<void>(application->persist_toolkit_memory());

  std::expected<void, RunError> outcome;
  {
    win32::RunLoop loop{window, state, gl, *renderer, context, *application, std::move(store)};
    outcome = loop.run();
    application->on_exit();
    loop.save();
  }
  // The application's destructor releases the program's state before the toolkit goes.
  application.reset();
  win32::stop_renderer(*renderer);
  return outcome;
}

}  // namespace

std::expected<void, RunError> run_native(std::string_view app_name, WindowOptions options,
                                         AppCreator create) {
  // The application runs on this thread, and its shell calls need the apartment.
  const win32::ComApartment apartment;
  // The manifest declares the same; this keeps a run without it (a test exe) just as sharp.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);

  win32::StoreTarget store{.window_size = options.persist_window};
  if (!options.app_id.empty()) {
    store.file = win32::store_file_for(options.app_id);
  }
  StoredState stored;
  if (store.file.has_value()) {
    stored = win32::read_store(*store.file);
  }
  store.storage = std::move(stored.storage);
  const toolkit::Vec2 inner_size =
      initial_inner_size(options.persist_window ? stored.inner_size : std::nullopt,
                         options.inner_size, options.min_inner_size);

  WindowState state;
  const std::optional<std::wstring> converted_name = platform::win32::to_wide(app_name);
  if (!converted_name) {
    return std::unexpected(
        RunError{RunError::Kind::Window, "the window class name is no text the system converts"});
  }
  const std::wstring& class_name = *converted_name;
  const std::expected<HWND, RunError> window =
      win32::create_window(class_name, options, inner_size, state);
  if (!window.has_value()) {
    return std::unexpected(window.error());
  }
  std::expected<void, RunError> outcome;
  std::expected<GlContext, RunError> gl = win32::create_gl_context(*window, options.renderer.vsync);
  if (gl.has_value()) {
    outcome = run_with_context(*window, state, *gl, std::move(store), create);
    win32::destroy_gl_context(*gl);
  } else {
    outcome = std::unexpected(gl.error());
  }
  DestroyWindow(*window);
  win32::destroy_window_icons(state.icons);
  UnregisterClassW(class_name.c_str(), GetModuleHandleW(nullptr));
  return outcome;
}

}  // namespace voran::framework
