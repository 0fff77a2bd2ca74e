#include "framework/win32/window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <shellscalingapi.h>

#include "framework/win32/system_text.h"
#include "framework/win32/system_theme.h"
#include "platform/win32/wide_text.h"

namespace voran::framework::win32 {

namespace {

WindowState* state_of(HWND window) {
  return reinterpret_cast<WindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

int to_pixels(float points, UINT dpi) {
  return static_cast<int>(std::lround(points * static_cast<float>(dpi) / USER_DEFAULT_SCREEN_DPI));
}

DWORD style_for(const WindowOptions& options) {
  const DWORD sizing = options.resizable ? WS_THICKFRAME | WS_MAXIMIZEBOX : 0;
  if (options.decorations) {
    return (WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX)) | sizing;
  }
  // The system menu and the minimise box keep the taskbar's minimise, restore and close working;
  // the thick frame gives the system's resizing (started by the program) and the minimum size.
  return WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | sizing;
}

// The window's outer size for an inner size in pixels.
SIZE outer_size(HWND window, SIZE inner, const WindowState& state) {
  if (state.frameless) {
    return inner;
  }
  RECT rect{0, 0, inner.cx, inner.cy};
  AdjustWindowRectExForDpi(&rect, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), state.dpi);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

MONITORINFO monitor_info(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  return info;
}

UINT dpi_of_monitor(HMONITOR monitor) {
  UINT x = USER_DEFAULT_SCREEN_DPI;
  UINT y = USER_DEFAULT_SCREEN_DPI;
  if (GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y) != S_OK || x == 0) {
    return USER_DEFAULT_SCREEN_DPI;
  }
  return x;
}

// Places the window at `inner` points for its current DPI, centred on the primary monitor's
// work area when `centered`.
void place(HWND window, toolkit::Vec2 inner, bool centered, const WindowState& state) {
  SIZE outer =
      outer_size(window, {to_pixels(inner.x, state.dpi), to_pixels(inner.y, state.dpi)}, state);
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  int x = 0;
  int y = 0;
  if (centered) {
    const RECT work = monitor_info(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY)).rcWork;
    // A size stored on a larger screen, or a higher scale, would reach past this one: what fits
    // (the minimum size still wins, through WM_GETMINMAXINFO).
    outer.cx = std::min<LONG>(outer.cx, work.right - work.left);
    outer.cy = std::min<LONG>(outer.cy, work.bottom - work.top);
    x = work.left + (work.right - work.left - outer.cx) / 2;
    y = work.top + (work.bottom - work.top - outer.cy) / 2;
  } else {
    flags |= SWP_NOMOVE;
  }
  SetWindowPos(window, nullptr, x, y, outer.cx, outer.cy, flags);
}

LPCWSTR cursor_name(toolkit::CursorIcon cursor) {
  switch (cursor) {
    case toolkit::CursorIcon::Default:
      return IDC_ARROW;
    case toolkit::CursorIcon::PointingHand:
      return IDC_HAND;
    case toolkit::CursorIcon::Text:
      return IDC_IBEAM;
    case toolkit::CursorIcon::ResizeHorizontal:
      return IDC_SIZEWE;
    case toolkit::CursorIcon::ResizeVertical:
      return IDC_SIZENS;
    case toolkit::CursorIcon::ResizeNwSe:
      return IDC_SIZENWSE;
    case toolkit::CursorIcon::ResizeNeSw:
      return IDC_SIZENESW;
  }
  return IDC_ARROW;
}

void min_max_info(HWND window, MINMAXINFO& info, const WindowState& state) {
  if (state.min_inner_size.has_value()) {
    const SIZE minimum = outer_size(window,
                                    {to_pixels(state.min_inner_size->x, state.dpi),
                                     to_pixels(state.min_inner_size->y, state.dpi)},
                                    state);
    info.ptMinTrackSize = {minimum.cx, minimum.cy};
  }
  if (state.frameless) {
    // Maximised, a window without a caption would cover the taskbar: the work area instead.
    const MONITORINFO monitor = monitor_info(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
    info.ptMaxPosition = {monitor.rcWork.left - monitor.rcMonitor.left,
                          monitor.rcWork.top - monitor.rcMonitor.top};
    info.ptMaxSize = {monitor.rcWork.right - monitor.rcWork.left,
                      monitor.rcWork.bottom - monitor.rcWork.top};
  }
}

LRESULT handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam, WindowState& state) {
  if (translate_input(window, message, wparam, lparam, state.input, state.events)) {
    state.frame_wanted = true;
  }
  switch (message) {
    case WM_NCCALCSIZE:
      if (state.frameless) {
        // The whole window is client area; only a maximised one is held to the work area, since
        // the system makes it larger than the monitor by the frame it would have.
        if (wparam == TRUE && IsZoomed(window)) {
          auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam);
          const MONITORINFO monitor =
              monitor_info(MonitorFromRect(&params->rgrc[0], MONITOR_DEFAULTTONEAREST));
          params->rgrc[0] = monitor.rcWork;
        }
        return 0;
      }
      break;
    case WM_GETMINMAXINFO:
      min_max_info(window, *reinterpret_cast<MINMAXINFO*>(lparam), state);
      return 0;
    case WM_DPICHANGED: {
      state.dpi = HIWORD(wparam);
      state.input.pixels_per_point = pixels_per_point(state);
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      state.frame_wanted = true;
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, cursor_name(state.cursor)));
        return TRUE;
      }
      break;
    case WM_ERASEBKGND:
      // Every frame paints the whole window; erasing first would only flicker.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      state.frame_wanted = true;
      if (state.events_sink != nullptr) {
        state.events_sink->draw_now();
      }
      return 0;
    }
    case WM_SIZE:
      state.frame_wanted = true;
      if (wparam != SIZE_MINIMIZED && state.events_sink != nullptr) {
        state.events_sink->draw_now();
      }
      return 0;
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
      state.in_modal_loop = true;
      if (state.events_sink != nullptr) {
        state.events_sink->modal_loop_entered();
      }
      break;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
      state.in_modal_loop = false;
      KillTimer(window, REPAINT_TIMER);
      state.frame_wanted = true;
      break;
    case WM_TIMER:
      if (wparam == REPAINT_TIMER) {
        KillTimer(window, REPAINT_TIMER);
        if (state.events_sink != nullptr) {
          state.events_sink->draw_now();
        }
        return 0;
      }
      break;
    case WM_SETFOCUS:
      state.focused = true;
      state.frame_wanted = true;
      return 0;
    case WM_KILLFOCUS:
      state.focused = false;
      state.frame_wanted = true;
      return 0;
    case WM_SETTINGCHANGE:
      if (lparam != 0 &&
          std::wstring_view(reinterpret_cast<const wchar_t*>(lparam)) == L"ImmersiveColorSet") {
        state.system_dark = system_uses_dark_theme();
        state.frame_wanted = true;
      }
      break;
    case WM_SYSCOMMAND:
      // A lone Alt or F10 would put the window into menu mode, which has no menu to show and
      // swallows the next key; Alt+Space still opens the system menu.
      if ((wparam & 0xFFF0) == SC_KEYMENU && lparam == 0) {
        return 0;
      }
      break;
    case WM_CLOSE:
      // The run ends its loop and tears down in order; the window is destroyed last.
      state.close_requested = true;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  } else if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  }
  WindowState* state = state_of(window);
  if (state == nullptr) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return handle(window, message, wparam, lparam, *state);
}

}  // namespace

float pixels_per_point(const WindowState& state) {
  return static_cast<float>(state.dpi) / USER_DEFAULT_SCREEN_DPI;
}

std::expected<HWND, RunError> create_window(std::wstring_view class_name,
                                            const WindowOptions& options, toolkit::Vec2 inner_size,
                                            WindowState& state) {
  const std::wstring name{class_name};
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  // CS_OWNDC: the GL context keeps the one device context. No CS_DBLCLKS: the toolkit tells
  // double clicks apart itself and wants every press as a press.
  window_class.style = CS_OWNDC;
  window_class.lpfnWndProc = &window_procedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = name.c_str();
  if (RegisterClassExW(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    return std::unexpected(RunError{RunError::Kind::Window, last_error_text("RegisterClassExW")});
  }

  state.frameless = !options.decorations;
  state.min_inner_size = options.min_inner_size;
  state.system_dark = system_uses_dark_theme();
  // The DPI of the monitor it opens on, which is the primary one when centred.
  state.dpi = dpi_of_monitor(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
  state.input.pixels_per_point = pixels_per_point(state);

  // A title the system cannot convert leaves the window untitled; it opens all the same.
  const std::wstring title = platform::win32::to_wide(options.title).value_or(std::wstring{});
  // The final place and size come once the window knows its DPI.
  const HWND window =
      CreateWindowExW(0, name.c_str(), title.c_str(), style_for(options), CW_USEDEFAULT,
                      CW_USEDEFAULT, to_pixels(inner_size.x, state.dpi),
                      to_pixels(inner_size.y, state.dpi), nullptr, nullptr, instance, &state);
  if (window == nullptr) {
    return std::unexpected(RunError{RunError::Kind::Window, last_error_text("CreateWindowExW")});
  }
  if (const UINT dpi = GetDpiForWindow(window); dpi != 0) {
    state.dpi = dpi;
    state.input.pixels_per_point = pixels_per_point(state);
  }
  place(window, inner_size, options.centered, state);

  if (options.icon.has_value()) {
    state.icons = create_window_icons(*options.icon, state.dpi);
    if (state.icons.big != nullptr) {
      SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(state.icons.big));
    }
    if (state.icons.small != nullptr) {
      SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(state.icons.small));
    }
  }
  return window;
}

toolkit::Vec2 restored_inner_size(HWND window, const WindowState& state) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(window, &placement);
  const RECT& normal = placement.rcNormalPosition;
  SIZE inner{normal.right - normal.left, normal.bottom - normal.top};
  if (!state.frameless) {
    const SIZE frame = outer_size(window, {0, 0}, state);
    inner.cx -= frame.cx;
    inner.cy -= frame.cy;
  }
  const float ppp = pixels_per_point(state);
  return {static_cast<float>(inner.cx) / ppp, static_cast<float>(inner.cy) / ppp};
}

void set_cursor_now(const WindowState& state) {
  SetCursor(LoadCursorW(nullptr, cursor_name(state.cursor)));
}

}  // namespace voran::framework::win32
