#include "framework/win32/icon.h"

#include <memory>
#include <type_traits>
#include <vector>

#include "framework/icon_scale.h"

namespace voran::framework::win32 {

namespace {

// A bitmap deleted when it goes out of scope: the icon made from it holds copies of its own.
struct BitmapDeleter {
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using OwnedBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

HICON create_icon(const IconData& icon, int side) {
  if (side <= 0) {
    return nullptr;
  }
  const IconData scaled = scale_icon(icon, static_cast<std::uint32_t>(side));
  if (scaled.rgba.empty()) {
    return nullptr;
  }
  // A top-down 32-bit DIB with straight alpha, which is what icons hold; the system reads BGRA.
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = side;
  header.bV5Height = -side;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  const OwnedBitmap color{CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header),
                                           DIB_RGB_COLORS, &bits, nullptr, 0)};
  ReleaseDC(nullptr, screen);
  if (!color || bits == nullptr) {
    return nullptr;
  }
  auto* target = static_cast<std::uint8_t*>(bits);
  for (std::size_t at = 0; at < scaled.rgba.size(); at += 4) {
    target[at + 0] = scaled.rgba[at + 2];
    target[at + 1] = scaled.rgba[at + 1];
    target[at + 2] = scaled.rgba[at + 0];
    target[at + 3] = scaled.rgba[at + 3];
  }
  // With an alpha channel the mask is not consulted, but it must exist.
  const std::vector<std::uint8_t> zeros(static_cast<std::size_t>((side + 15) / 16 * 2) *
                                        static_cast<std::size_t>(side));
  const OwnedBitmap mask{CreateBitmap(side, side, 1, 1, zeros.data())};
  if (!mask) {
    return nullptr;
  }
  ICONINFO info{
      .fIcon = TRUE, .xHotspot = 0, .yHotspot = 0, .hbmMask = mask.get(), .hbmColor = color.get()};
  return CreateIconIndirect(&info);
}

}  // namespace

WindowIcons create_window_icons(const IconData& icon, UINT dpi) {
  return {.big = create_icon(icon, GetSystemMetricsForDpi(SM_CXICON, dpi)),
          .small = create_icon(icon, GetSystemMetricsForDpi(SM_CXSMICON, dpi))};
}

void destroy_window_icons(WindowIcons& icons) {
  for (HICON* icon : {&icons.big, &icons.small}) {
    if (*icon != nullptr) {
      DestroyIcon(*icon);
      *icon = nullptr;
    }
  }
}

}  // namespace voran::framework::win32
