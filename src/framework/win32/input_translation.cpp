#include "framework/win32/input_translation.h"

#include <string_view>

#include <windowsx.h>

#include "text/utf16.h"

namespace voran::framework::win32 {

namespace {

using toolkit::InputEvent;
using toolkit::Key;
using toolkit::Modifiers;
using toolkit::PointerButton;
using toolkit::Vec2;

std::optional<Key> key_of(WPARAM virtual_key) {
  switch (virtual_key) {
    case VK_RETURN:
      return Key::Enter;
    case VK_ESCAPE:
      return Key::Escape;
    case VK_TAB:
      return Key::Tab;
    case VK_BACK:
      return Key::Backspace;
    case VK_DELETE:
      return Key::Delete;
    case VK_SPACE:
      return Key::Space;
    case VK_LEFT:
      return Key::ArrowLeft;
    case VK_RIGHT:
      return Key::ArrowRight;
    case VK_UP:
      return Key::ArrowUp;
    case VK_DOWN:
      return Key::ArrowDown;
    case VK_HOME:
      return Key::Home;
    case VK_END:
      return Key::End;
    case VK_PRIOR:
      return Key::PageUp;
    case VK_NEXT:
      return Key::PageDown;
    case 'A':
      return Key::A;
    case 'C':
      return Key::C;
    case 'V':
      return Key::V;
    case 'X':
      return Key::X;
    case 'Y':
      return Key::Y;
    case 'Z':
      return Key::Z;
    default:
      return std::nullopt;
  }
}

bool is_modifier_key(WPARAM virtual_key) {
  return virtual_key == VK_SHIFT || virtual_key == VK_CONTROL || virtual_key == VK_MENU;
}

// The modifiers as the system sees them while this message is handled.
Modifiers modifiers_now() {
  return {.ctrl = GetKeyState(VK_CONTROL) < 0,
          .shift = GetKeyState(VK_SHIFT) < 0,
          .alt = GetKeyState(VK_MENU) < 0};
}

unsigned button_bit(PointerButton button) {
  return 1u << static_cast<unsigned>(button);
}

Vec2 points_of(POINT pixels, float pixels_per_point) {
  return {static_cast<float>(pixels.x) / pixels_per_point,
          static_cast<float>(pixels.y) / pixels_per_point};
}

POINT client_point(LPARAM lparam) {
  return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
}

bool inside_client(HWND window, POINT point) {
  RECT client{};
  GetClientRect(window, &client);
  return PtInRect(&client, point) != FALSE;
}

// A move to `pixels`, when it is not where the pointer already is: the system repeats mouse
// moves without a move (on focus and cursor changes), and those must not cost a frame.
void move_pointer(HWND window, POINT pixels, InputTracker& tracker,
                  std::vector<InputEvent>& events) {
  if (!tracker.leave_tracked) {
    TRACKMOUSEEVENT track{.cbSize = sizeof(TRACKMOUSEEVENT),
                          .dwFlags = TME_LEAVE,
                          .hwndTrack = window,
                          .dwHoverTime = 0};
    tracker.leave_tracked = TrackMouseEvent(&track) != FALSE;
  }
  const Vec2 position = points_of(pixels, tracker.pixels_per_point);
  if (tracker.pointer != position) {
    tracker.pointer = position;
    events.push_back(toolkit::PointerMoved{position});
  }
}

void pointer_gone(InputTracker& tracker, std::vector<InputEvent>& events) {
  if (tracker.pointer.has_value()) {
    tracker.pointer.reset();
    events.push_back(toolkit::PointerGone{});
  }
}

void press_button(HWND window, PointerButton button, LPARAM lparam, InputTracker& tracker,
                  std::vector<InputEvent>& events) {
  move_pointer(window, client_point(lparam), tracker, events);
  if (tracker.buttons_down == 0) {
    // Keeps the moves and the release coming while the pointer is dragged outside.
    SetCapture(window);
  }
  tracker.buttons_down |= button_bit(button);
  events.push_back(toolkit::PointerButtonEvent{button, true});
}

void release_button(HWND window, PointerButton button, LPARAM lparam, InputTracker& tracker,
                    std::vector<InputEvent>& events) {
  const POINT at = client_point(lparam);
  move_pointer(window, at, tracker, events);
  if ((tracker.buttons_down & button_bit(button)) != 0) {
    tracker.buttons_down &= ~button_bit(button);
    events.push_back(toolkit::PointerButtonEvent{button, false});
  }
  if (tracker.buttons_down == 0) {
    ReleaseCapture();
    if (!inside_client(window, at)) {
      pointer_gone(tracker, events);
    }
  }
}

// Buttons the window no longer hears about: the capture went elsewhere (a system move or resize
// took it), so their releases will not come. The ones made up here say so: they end the press
// without a click, since the button came up wherever the system's loop ended, not here.
void release_all_buttons(InputTracker& tracker, std::vector<InputEvent>& events) {
  for (const PointerButton button :
       {PointerButton::Primary, PointerButton::Secondary, PointerButton::Middle}) {
    if ((tracker.buttons_down & button_bit(button)) != 0) {
      events.push_back(toolkit::PointerButtonEvent{
          .button = button, .pressed = false, .released_elsewhere = true});
    }
  }
  tracker.buttons_down = 0;
}

void scroll(HWND window, WPARAM wparam, LPARAM lparam, bool horizontal, InputTracker& tracker,
            std::vector<InputEvent>& events) {
  // The wheel messages carry screen coordinates.
  POINT at = client_point(lparam);
  ScreenToClient(window, &at);
  if (inside_client(window, at)) {
    move_pointer(window, at, tracker, events);
  }
  const float lines = static_cast<float>(GET_WHEEL_DELTA_WPARAM(wparam)) / WHEEL_DELTA;
  // Tilting the wheel right shows what is further right: the content moves left.
  events.push_back(toolkit::ScrollEvent{horizontal ? Vec2{-lines, 0.0f} : Vec2{0.0f, lines}});
}

void modifiers_changed(InputTracker& tracker, std::vector<InputEvent>& events) {
  const Modifiers now = modifiers_now();
  if (now != tracker.modifiers) {
    tracker.modifiers = now;
    events.push_back(toolkit::ModifiersChanged{now});
  }
}

void key(WPARAM wparam, LPARAM lparam, bool pressed, InputTracker& tracker,
         std::vector<InputEvent>& events) {
  if (is_modifier_key(wparam)) {
    modifiers_changed(tracker, events);
    return;
  }
  const std::optional<Key> known = key_of(wparam);
  if (!known.has_value()) {
    return;
  }
  bool& down = tracker.keys_down[static_cast<std::size_t>(*known)];
  if (!pressed && !down) {
    return;
  }
  down = pressed;
  // Bit 30: the key was already down, so this press is the system's repeat.
  const bool repeat = pressed && (lparam & (LPARAM{1} << 30)) != 0;
  events.push_back(toolkit::KeyEvent{
      .key = *known, .pressed = pressed, .repeat = repeat, .modifiers = modifiers_now()});
}

void character(WPARAM wparam, InputTracker& tracker, std::vector<InputEvent>& events) {
  const auto unit = static_cast<char16_t>(wparam);
  if (text::is_high_surrogate(unit)) {
    tracker.high_surrogate = unit;
    return;
  }
  // The unit alone, or the pair it ends; a low half without its high half is dropped.
  const std::array<char16_t, 2> pair{tracker.high_surrogate, unit};
  const std::u16string_view units = text::is_low_surrogate(unit) && tracker.high_surrogate != 0
                                        ? std::u16string_view(pair.data(), pair.size())
                                        : std::u16string_view(&unit, 1);
  tracker.high_surrogate = 0;
  const std::optional<text::Utf16Char> decoded = text::decode_utf16(units, 0);
  if (!decoded) {
    return;
  }
  const char32_t code = decoded->code_point;
  // Enter, Tab, Backspace and Ctrl+letter come as control characters too; they are keys.
  if (code >= 0x20 && code != 0x7F) {
    events.push_back(toolkit::TextEvent{code});
  }
}

// Everything held is let go when the keyboard goes to another window: its releases go there.
void release_keys(InputTracker& tracker, std::vector<InputEvent>& events) {
  for (std::size_t index = 0; index < tracker.keys_down.size(); ++index) {
    if (tracker.keys_down[index]) {
      tracker.keys_down[index] = false;
      events.push_back(toolkit::KeyEvent{.key = static_cast<Key>(index), .pressed = false});
    }
  }
  if (tracker.modifiers != Modifiers{}) {
    tracker.modifiers = {};
    events.push_back(toolkit::ModifiersChanged{});
  }
  tracker.high_surrogate = 0;
}

}  // namespace

bool translate_input(HWND window, UINT message, WPARAM wparam, LPARAM lparam, InputTracker& tracker,
                     std::vector<InputEvent>& events) {
  const std::size_t before = events.size();
  switch (message) {
    case WM_MOUSEMOVE:
      move_pointer(window, client_point(lparam), tracker, events);
      break;
    case WM_MOUSELEAVE:
      tracker.leave_tracked = false;
      // While a button is held the capture keeps the moves coming; the release decides.
      if (tracker.buttons_down == 0) {
        pointer_gone(tracker, events);
      }
      break;
    case WM_LBUTTONDOWN:
      press_button(window, PointerButton::Primary, lparam, tracker, events);
      break;
    case WM_RBUTTONDOWN:
      press_button(window, PointerButton::Secondary, lparam, tracker, events);
      break;
    case WM_MBUTTONDOWN:
      press_button(window, PointerButton::Middle, lparam, tracker, events);
      break;
    case WM_LBUTTONUP:
      release_button(window, PointerButton::Primary, lparam, tracker, events);
      break;
    case WM_RBUTTONUP:
      release_button(window, PointerButton::Secondary, lparam, tracker, events);
      break;
    case WM_MBUTTONUP:
      release_button(window, PointerButton::Middle, lparam, tracker, events);
      break;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lparam) != window) {
        release_all_buttons(tracker, events);
      }
      break;
    case WM_MOUSEWHEEL:
      scroll(window, wparam, lparam, false, tracker, events);
      break;
    case WM_MOUSEHWHEEL:
      scroll(window, wparam, lparam, true, tracker, events);
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      key(wparam, lparam, true, tracker, events);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      key(wparam, lparam, false, tracker, events);
      break;
    case WM_CHAR:
      character(wparam, tracker, events);
      break;
    case WM_SETFOCUS:
      modifiers_changed(tracker, events);
      break;
    case WM_KILLFOCUS:
      release_keys(tracker, events);
      break;
    default:
      break;
  }
  return events.size() > before;
}

}  // namespace voran::framework::win32
