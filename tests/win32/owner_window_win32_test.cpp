// The clipboard's owner window, created and destroyed for real.
#include <windows.h>

#include <array>

#include <gtest/gtest.h>

#include "platform/clipboard_api.h"

namespace voran::platform {
namespace {

TEST(OwnerWindow, IsAMessageOnlyStaticWindow) {
  auto api = make_system_clipboard_api();
  const HWND window = static_cast<HWND>(api->create_owner_window());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindow(window));

  std::array<wchar_t, 64> text{};
  GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  EXPECT_STREQ(text.data(), L"VORAN clipboard");
  std::array<wchar_t, 64> class_name{};
  GetClassNameW(window, class_name.data(), static_cast<int>(class_name.size()));
  EXPECT_EQ(lstrcmpiW(class_name.data(), L"STATIC"), 0);
  // A message-only window is not a child of the desktop and is never visible.
  EXPECT_NE(GetAncestor(window, GA_PARENT), GetDesktopWindow());
  EXPECT_FALSE(IsWindowVisible(window));

  api->destroy_window(window);
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace voran::platform
