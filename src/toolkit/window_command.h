// What the program asks of the framework for its one window, and the cursor shapes it can set.
#pragma once

#include <cstdint>
#include <variant>

namespace voran::toolkit {

enum class ResizeEdge : std::uint8_t {
  North = 0,
  South = 1,
  East = 2,
  West = 3,
  NorthEast = 4,
  SouthEast = 5,
  NorthWest = 6,
  SouthWest = 7,
};

namespace command {
// The system moves the window with the pressed mouse button.
struct BeginMove {
  friend bool operator==(const BeginMove&, const BeginMove&) = default;
};
// The system resizes the window from that edge or corner with the pressed mouse button.
struct BeginResize {
  ResizeEdge edge = ResizeEdge::North;
  friend bool operator==(const BeginResize&, const BeginResize&) = default;
};
struct Minimize {
  friend bool operator==(const Minimize&, const Minimize&) = default;
};
struct SetMaximized {
  bool maximized = false;
  friend bool operator==(const SetMaximized&, const SetMaximized&) = default;
};
// Closing the window ends the run normally.
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
}  // namespace command

using WindowCommand = std::variant<command::BeginMove, command::BeginResize, command::Minimize,
                                   command::SetMaximized, command::Close>;

enum class CursorIcon : std::uint8_t {
  Default,
  PointingHand,
  Text,
  ResizeHorizontal,
  ResizeVertical,
  // North-west to south-east.
  ResizeNwSe,
  // North-east to south-west.
  ResizeNeSw,
};

}  // namespace voran::toolkit
