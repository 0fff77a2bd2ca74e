// The yardstick for VORAN's start-up time: the least a Win32 program needs to show a frame through
// WGL. A 480 × 700 popup window, the same pixel format as VORAN's, one clear and swap per
// WM_PAINT; it ends on WM_CLOSE.
#include <windows.h>

#include <GL/gl.h>

namespace {

// Each paint clears to the same grey as the program's clear colour (but opaque) and swaps buffers.
// BeginPaint and EndPaint validate the window, so Windows does not send WM_PAINT again straight
// away.
LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      glClearColor(8.0f / 255.0f, 8.0f / 255.0f, 8.0f / 255.0f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      // With CS_OWNDC the window keeps one device context, so GetDC here returns the same one the
      // GL context was made current on.
      SwapBuffers(GetDC(window));
      return 0;
    }
    // Reporting the background as erased stops Windows from filling it between GL frames.
    case WM_ERASEBKGND:
      return 1;
    case WM_CLOSE:
      // Ends the message loop in main; the window and the context are destroyed after the loop.
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int main() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  // CS_OWNDC keeps the device context, and with it the pixel format and the GL binding, alive for
  // the window's lifetime.
  window_class.style = CS_OWNDC;
  window_class.lpfnWndProc = &window_procedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = L"BareWindow";
  RegisterClassExW(&window_class);
  const HWND window =
      CreateWindowExW(0, L"BareWindow", L"bare window", WS_POPUP | WS_THICKFRAME | WS_SYSMENU, 400,
                      162, 480, 700, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) {
    return 1;
  }
  const HDC device = GetDC(window);
  PIXELFORMATDESCRIPTOR wanted{};
  wanted.nSize = sizeof wanted;
  wanted.nVersion = 1;
  wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  wanted.iPixelType = PFD_TYPE_RGBA;
  wanted.cColorBits = 32;
  wanted.cAlphaBits = 8;
  // Asks for a double-buffered 32-bit RGBA format with 8 alpha bits. If no format matches or it
  // cannot be set, the program exits with 1 before any GL call.
  const int format = ChoosePixelFormat(device, &wanted);
  if (format == 0 || !SetPixelFormat(device, format, &wanted)) {
    return 1;
  }
  const HGLRC context = wglCreateContext(device);
  if (context == nullptr || !wglMakeCurrent(device, context)) {
    return 1;
  }
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  MSG message{};
  // GetMessageW returns 0 for WM_QUIT and -1 on error, so the > 0 test ends the loop in both
  // cases.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Releases the context before deleting it, then destroys the window.
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(context);
  DestroyWindow(window);
  return 0;
}
