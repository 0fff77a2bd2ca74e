// The footer: the status line, then the version line with the channel link at the right end.
// The status and its flag are the App record's, passed by reference.
#pragma once

#include <string>

#include "platform/desktop_api.h"
#include "toolkit/ui.h"

namespace voran::ui {

inline constexpr float STATUS_TEXT_SIZE = 10.5f;
inline constexpr float VERSION_TEXT_SIZE = 10.0f;
inline constexpr float LINK_TEXT_SIZE = 10.0f;

void footer_ui(bool dark_theme, std::string& status, bool& status_is_error,
               platform::DesktopApi& desktop, toolkit::Ui& ui);

}  // namespace voran::ui
