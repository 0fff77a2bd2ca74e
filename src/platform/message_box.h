// The system's message box, for the one message the program shows without its window: that it
// could not start.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace voran::platform {

// The box's icon and buttons (MB_ICONERROR with MB_OK).
inline constexpr std::uint32_t MESSAGE_BOX_ERROR = 0x10;

class MessageBoxApi {
 public:
  virtual ~MessageBoxApi() = default;

  // MessageBoxW(no owner, text, caption, type) with the UTF-8 texts in UTF-16; returns once the
  // user has dismissed it, with the system's result.
  virtual std::int32_t message_box(std::string_view text, std::string_view caption,
                                   std::uint32_t type) = 0;
};

// The system's (Windows build only).
std::unique_ptr<MessageBoxApi> make_system_message_box();

}  // namespace voran::platform
