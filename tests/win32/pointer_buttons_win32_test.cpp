// The mouse buttons from window messages on a real window: a release the window sees, and the
// releases made up when the system takes the capture for its move or resize loop.
#include <windows.h>

#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "framework/win32/input_translation.h"

namespace voran::framework::win32 {
namespace {

using toolkit::InputEvent;
using toolkit::PointerButton;
using toolkit::PointerButtonEvent;

class InputTranslationTest : public ::testing::Test {
 protected:
  InputTranslationTest()
      : window_(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr)) {}
  ~InputTranslationTest() override { DestroyWindow(window_); }

  void send(UINT message, WPARAM wparam = 0, LPARAM lparam = MAKELPARAM(20, 30)) {
    translate_input(window_, message, wparam, lparam, tracker_, events_);
  }

  // The button events so far, in order.
  std::vector<PointerButtonEvent> buttons() const {
    std::vector<PointerButtonEvent> found;
    for (const InputEvent& event : events_) {
      if (const auto* button = std::get_if<PointerButtonEvent>(&event)) {
        found.push_back(*button);
      }
    }
    return found;
  }

  HWND window_;
  InputTracker tracker_{};
  std::vector<InputEvent> events_{};
};

TEST_F(InputTranslationTest, AReleaseTheWindowSeesIsAnOrdinaryOne) {
  ASSERT_NE(window_, nullptr);
  send(WM_LBUTTONDOWN, MK_LBUTTON);
  send(WM_LBUTTONUP);
  const std::vector<PointerButtonEvent> seen = buttons();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].pressed);
  EXPECT_FALSE(seen[1].pressed);
  EXPECT_FALSE(seen[1].released_elsewhere);
}

TEST_F(InputTranslationTest, LosingTheCaptureReleasesEveryHeldButtonAsLetGoElsewhere) {
  ASSERT_NE(window_, nullptr);
  send(WM_LBUTTONDOWN, MK_LBUTTON);
  send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON);
  // The window's own capture moving to itself takes nothing away.
  send(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window_));
  EXPECT_EQ(buttons().size(), 2u);
  // Released for the system's loop, which takes the pressed button over.
  ReleaseCapture();
  send(WM_CAPTURECHANGED, 0, 0);
  // The system's loop ends with the button up; a late release message adds nothing.
  send(WM_LBUTTONUP);
  const std::vector<PointerButtonEvent> seen = buttons();
  ASSERT_EQ(seen.size(), 4u);
  for (const PointerButtonEvent& released : {seen[2], seen[3]}) {
    EXPECT_FALSE(released.pressed);
    EXPECT_TRUE(released.released_elsewhere);
  }
  EXPECT_EQ(seen[2].button, PointerButton::Primary);
  EXPECT_EQ(seen[3].button, PointerButton::Secondary);
  EXPECT_EQ(tracker_.buttons_down, 0u);
}

}  // namespace
}  // namespace voran::framework::win32
