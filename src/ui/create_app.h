// The creation callback of the window: square corners and no border on the native window, the
// language, the fonts, the dark theme, the App record and a first password. It never fails.
#pragma once

#include <memory>

#include "framework/application.h"
#include "ui/services.h"

namespace voran::ui {

std::unique_ptr<framework::Application> create_app(framework::CreationContext& creation,
                                                   const Services& services);

}  // namespace voran::ui
