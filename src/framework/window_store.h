// The per-user store as text: the window's inner size in points and the application's own values.
// The runner reads and writes the file; this part only turns the contents into values and back,
// so that a damaged file is handled the same way on every system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/application.h"
#include "toolkit/geometry.h"

namespace voran::framework {

struct StoredState {
  // The inner size of the window when it was last saved, not maximised.
  std::optional<toolkit::Vec2> inner_size{};
  Storage storage{};
};

// The largest file read back; anything longer is not ours.
inline constexpr std::size_t MAX_STORE_BYTES = 1 << 20;

// The file's text for `state`.
std::string format_store(const StoredState& state);

// The state a file's text describes. Anything but a complete, well-formed file written by
// format_store (a damaged, cut-off or foreign file) gives the defaults: no size, no values.
StoredState parse_store(std::string_view text);

// The size to open the window at: the stored one when there is one, else the configured one,
// never below the minimum.
toolkit::Vec2 initial_inner_size(const std::optional<toolkit::Vec2>& stored,
                                 const std::optional<toolkit::Vec2>& configured,
                                 const std::optional<toolkit::Vec2>& minimum);

}  // namespace voran::framework
