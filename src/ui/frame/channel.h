// The maker's channel: its address, and opening it in the default browser through the desktop's
// shell. This is the program's only way out to the network, and only on a click.
#pragma once

#include <string>
#include <string_view>

#include "platform/desktop_api.h"

namespace voran::ui {

// The short form, shown as the link's caption and quoted in the status lines.
inline constexpr std::string_view CHANNEL_ADDRESS = "t.me/tamsikprod";
// The only form handed to the shell.
inline constexpr std::string_view CHANNEL_URL = "https://t.me/tamsikprod";

// Whether the code point has the Unicode White_Space property.
bool is_white_space(char32_t code_point);

// Opens CHANNEL_URL and reports the outcome on the status line.
void open_channel(std::string& status, bool& status_is_error, platform::DesktopApi& desktop);

// The same for another address: refused without a shell call when it holds white space. The
// status lines always quote CHANNEL_ADDRESS.
void open_channel_url(std::string_view url, std::string& status, bool& status_is_error,
                      platform::DesktopApi& desktop);

}  // namespace voran::ui
