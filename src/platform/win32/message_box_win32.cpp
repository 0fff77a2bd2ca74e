#include <windows.h>

#include <string>

#include "platform/message_box.h"
#include "platform/win32/wide_text.h"

namespace voran::platform {

namespace {

class SystemMessageBox final : public MessageBoxApi {
 public:
  std::int32_t message_box(std::string_view text, std::string_view caption,
                           std::uint32_t type) override {
    // A text the system cannot convert shows as none: the box still tells that something failed.
    const std::wstring wide_text = win32::to_wide(text).value_or(std::wstring{});
    const std::wstring wide_caption = win32::to_wide(caption).value_or(std::wstring{});
    return MessageBoxW(nullptr, wide_text.c_str(), wide_caption.c_str(), type);
  }
};

}  // namespace

std::unique_ptr<MessageBoxApi> make_system_message_box() {
  return std::make_unique<SystemMessageBox>();
}

}  // namespace voran::platform
