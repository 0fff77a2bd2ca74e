#include <windows.h>

#include <limits>
#include <string>

#include "platform/message_box.h"

namespace voran::platform {

namespace {

std::wstring to_utf16(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return {};
  }
  const int length = static_cast<int>(utf8.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(needed > 0 ? needed : 0), L'\0');
  if (needed > 0) {
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), needed);
  }
  return out;
}

class SystemMessageBox final : public MessageBoxApi {
 public:
  std::int32_t message_box(std::string_view text, std::string_view caption,
                           std::uint32_t type) override {
    const std::wstring wide_text = to_utf16(text);
    const std::wstring wide_caption = to_utf16(caption);
    return MessageBoxW(nullptr, wide_text.c_str(), wide_caption.c_str(), type);
  }
};

}  // namespace

std::unique_ptr<MessageBoxApi> make_system_message_box() {
  return std::make_unique<SystemMessageBox>();
}

}  // namespace voran::platform
