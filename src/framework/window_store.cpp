// The store's text form, line by line:
//   VORAN store 1
//   inner_size <width> <height>        at most once, in points
//   value <key> <value>                one per stored value, keys unique
//   end
// Keys and values escape spaces, control bytes and the backslash as \hh, so any bytes fit on one
// line. The closing "end" tells a complete file from one cut off while it was written.
#include "framework/window_store.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace voran::framework {

namespace {

constexpr std::string_view HEADER = "VORAN store 1";
constexpr std::string_view SIZE_KEYWORD = "inner_size";
constexpr std::string_view VALUE_KEYWORD = "value";
constexpr std::string_view END = "end";
// No window is this large; a larger number is damage.
constexpr float MAX_SIDE = 100000.0f;

constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

bool needs_escape(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F || c == '\\';
}

void append_escaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (needs_escape(c)) {
      const auto byte = static_cast<unsigned char>(c);
      out.push_back('\\');
      out.push_back(HEX_DIGITS[byte >> 4]);
      out.push_back(HEX_DIGITS[byte & 0x0F]);
    } else {
      out.push_back(c);
    }
  }
}

std::optional<unsigned> hex_value(char c) {
  const std::size_t at = HEX_DIGITS.find(c);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  return static_cast<unsigned>(at);
}

std::optional<std::string> unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '\\') {
      if (needs_escape(c)) {
        return std::nullopt;
      }
      out.push_back(c);
      continue;
    }
    if (at + 2 >= text.size()) {
      return std::nullopt;
    }
    const std::optional<unsigned> high = hex_value(text[at + 1]);
    const std::optional<unsigned> low = hex_value(text[at + 2]);
    if (!high.has_value() || !low.has_value()) {
      return std::nullopt;
    }
    out.push_back(static_cast<char>((*high << 4) | *low));
    at += 2;
  }
  return out;
}

void append_number(std::string& out, float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error == std::errc{}) {
    out.append(buffer, end);
  }
}

std::optional<float> parse_side(std::string_view text) {
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
      value <= 0.0f || value > MAX_SIDE) {
    return std::nullopt;
  }
  return value;
}

// The words of a line split at single spaces; empty words (two spaces in a row) are kept, so the
// caller sees them as damage.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t space = line.find(' ', start);
    words.push_back(line.substr(start, space - start));
    if (space == std::string_view::npos) {
      return words;
    }
    start = space + 1;
  }
}

// Applies one body line to `state`; false when it is not a line format_store writes.
bool apply_line(std::string_view line, StoredState& state) {
  const std::vector<std::string_view> words = words_of(line);
  if (words.size() == 3 && words[0] == SIZE_KEYWORD && !state.inner_size.has_value()) {
    const std::optional<float> width = parse_side(words[1]);
    const std::optional<float> height = parse_side(words[2]);
    if (!width.has_value() || !height.has_value()) {
      return false;
    }
    state.inner_size = toolkit::Vec2{*width, *height};
    return true;
  }
  if (words.size() == 3 && words[0] == VALUE_KEYWORD) {
    std::optional<std::string> key = unescape(words[1]);
    std::optional<std::string> value = unescape(words[2]);
    if (!key.has_value() || !value.has_value()) {
      return false;
    }
    return state.storage.values.emplace(std::move(*key), std::move(*value)).second;
  }
  return false;
}

}  // namespace

std::string format_store(const StoredState& state) {
  std::string out{HEADER};
  out.push_back('\n');
  if (state.inner_size.has_value()) {
    out.append(SIZE_KEYWORD);
    out.push_back(' ');
    append_number(out, state.inner_size->x);
    out.push_back(' ');
    append_number(out, state.inner_size->y);
    out.push_back('\n');
  }
  for (const auto& [key, value] : state.storage.values) {
    out.append(VALUE_KEYWORD);
    out.push_back(' ');
    append_escaped(out, key);
    out.push_back(' ');
    append_escaped(out, value);
    out.push_back('\n');
  }
  out.append(END);
  out.push_back('\n');
  return out;
}

StoredState parse_store(std::string_view text) {
  if (text.size() > MAX_STORE_BYTES) {
    return {};
  }
  StoredState state;
  bool header_seen = false;
  bool end_seen = false;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t newline = text.find('\n', start);
    if (newline == std::string_view::npos || end_seen) {
      // A last line without its newline was cut off; anything after "end" is not ours.
      return {};
    }
    std::string_view line = text.substr(start, newline - start);
    start = newline + 1;
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    if (!header_seen) {
      if (line != HEADER) {
        return {};
      }
      header_seen = true;
    } else if (line == END) {
      end_seen = true;
    } else if (!apply_line(line, state)) {
      return {};
    }
  }
  if (!end_seen) {
    return {};
  }
  return state;
}

toolkit::Vec2 initial_inner_size(const std::optional<toolkit::Vec2>& stored,
                                 const std::optional<toolkit::Vec2>& configured,
                                 const std::optional<toolkit::Vec2>& minimum) {
  // The size a window gets when nobody chose one.
  constexpr toolkit::Vec2 FALLBACK{800.0f, 600.0f};
  const toolkit::Vec2 size = stored.value_or(configured.value_or(FALLBACK));
  return minimum.has_value() ? toolkit::max(size, *minimum) : size;
}

}  // namespace voran::framework
