// The desktop: the shell that opens an address and the window manager's look of a native window,
// asked for as what the program wants. How the system is asked, with its numbers, is the system
// implementation's business; a test double sees the intents.
#pragma once

#include <memory>
#include <string_view>

namespace voran::platform {

class DesktopApi {
 public:
  virtual ~DesktopApi() = default;

  // Opens a web address, given as UTF-8 text, in the default browser; false when the system
  // could not.
  [[nodiscard]] virtual bool open_address(std::string_view address) = 0;

  // Square corners instead of rounded ones, and no border colour, on a native window handle.
  // False when the system would not; a system without the setting keeps its own look.
  virtual bool use_square_corners(void* window) = 0;
  virtual bool use_no_border_colour(void* window) = 0;
};

// The system's (Windows build only).
std::unique_ptr<DesktopApi> make_system_desktop();

}  // namespace voran::platform
