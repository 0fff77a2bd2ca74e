#include "ui/create_app.h"

#include "ui/actions.h"
#include "ui/language.h"
#include "ui/style/font_roles.h"
#include "ui/style/theme.h"
#include "ui/voran_application.h"

namespace voran::ui {

namespace {

// The undecorated window keeps square corners and no system border colour. Results are
// ignored: an older system simply keeps its look.
void square_window_outline(platform::DesktopApi& desktop, const framework::NativeWindow& window) {
  if (window.kind != framework::NativeWindow::Kind::Win32 || window.handle == nullptr) {
    return;
  }
  desktop.use_square_corners(window.handle);
  desktop.use_no_border_colour(window.handle);
}

}  // namespace

std::unique_ptr<framework::Application> create_app(framework::CreationContext& creation,
                                                   const Services& services) {
  square_window_outline(services.desktop, creation.window);
  ui_language = load_language(services.registry);
  install_fonts(creation.toolkit);
  apply_theme(creation.toolkit, true);
  auto application = std::make_unique<VoranApplication>(services);
  create_secret(application->app());
  return application;
}

}  // namespace voran::ui
