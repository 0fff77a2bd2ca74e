// The desktop's Win32 side: the exact ShellExecuteW call that opens an address, the rule that
// reads its result, and the window manager's attributes of the window outline.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/desktop_api.h"
#include "platform/win32/shell_open.h"
#include "platform/win32/window_outline.h"

namespace voran::platform::win32 {
namespace {

TEST(ShellOpen, AsksTheShellToOpenTheAddressShownNormally) {
  const std::optional<ShellOpenArguments> a =
      shell_open_arguments("https://t.me/tamsikprod?\xD0\xB6\xF0\x9F\x94\x91");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->owner, nullptr);
  EXPECT_STREQ(a->verb, L"open");
  EXPECT_EQ(a->file, std::wstring(L"https://t.me/tamsikprod?\u0436\U0001F511"));
  EXPECT_EQ(a->parameters, nullptr);
  EXPECT_EQ(a->directory, nullptr);
  EXPECT_EQ(a->show, SW_SHOWNORMAL);
  EXPECT_EQ(SW_SHOWNORMAL, 1);
}

TEST(ShellOpen, AMalformedAddressMakesNoCall) {
  EXPECT_FALSE(shell_open_arguments("https://t.me/\xED\xA0\x80").has_value());
  EXPECT_FALSE(shell_open_arguments("https://t.me/\xC0\xAF").has_value());
}

struct ResultCase {
  std::intptr_t value;
  bool opened;
};

TEST(ShellOpen, OnlyResultsAbove32AreSuccess) {
  const ResultCase results[] = {{.value = 33, .opened = true},  {.value = 42, .opened = true},
                                {.value = 32, .opened = false}, {.value = 2, .opened = false},
                                {.value = 0, .opened = false},  {.value = -1, .opened = false}};
  for (const ResultCase& r : results) {
    EXPECT_EQ(shell_open_succeeded(reinterpret_cast<HINSTANCE>(r.value)), r.opened) << r.value;
  }
}

TEST(WindowOutline, SquareCornersAndNoBorderColour) {
  EXPECT_EQ(SQUARE_CORNERS, (OutlineAttribute{.attribute = 33, .value = 1}));
  EXPECT_EQ(NO_BORDER_COLOUR, (OutlineAttribute{.attribute = 34, .value = 0xFFFFFFFE}));
  EXPECT_EQ(sizeof SQUARE_CORNERS.value, 4u);
}

// The calls go to a real window; whether this system knows the attributes is its own business.
TEST(WindowOutline, TheSystemDesktopAsksForItOnARealWindow) {
  const HWND window = CreateWindowExW(0, L"STATIC", L"outline", WS_POPUP, 0, 0, 10, 10, nullptr,
                                      nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  const std::unique_ptr<DesktopApi> desktop = make_system_desktop();
  (void)desktop->use_square_corners(window);
  (void)desktop->use_no_border_colour(window);
  EXPECT_TRUE(IsWindow(window));
  DestroyWindow(window);
}

}  // namespace
}  // namespace voran::platform::win32
