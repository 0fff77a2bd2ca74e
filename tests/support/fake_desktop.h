// A desktop that records every intent it is asked for and answers what the test set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop_api.h"

namespace voran::testing {

class FakeDesktop final : public platform::DesktopApi {
 public:
  bool open_address(std::string_view address) override {
    opened.emplace_back(address);
    return open_succeeds;
  }

  enum class Outline : std::uint8_t { SquareCorners, NoBorderColour };
  struct OutlineRequest {
    void* window;
    Outline outline;

    friend bool operator==(const OutlineRequest&, const OutlineRequest&) = default;
  };

  bool use_square_corners(void* window) override {
    outlines.push_back({window, Outline::SquareCorners});
    return outline_succeeds;
  }

  bool use_no_border_colour(void* window) override {
    outlines.push_back({window, Outline::NoBorderColour});
    return outline_succeeds;
  }

  // Every address asked for, oldest first.
  std::vector<std::string> opened{};
  std::vector<OutlineRequest> outlines{};
  bool open_succeeds = true;
  bool outline_succeeds = true;
};

}  // namespace voran::testing
