// A random source that yields bytes given by the test, then (optionally) one byte value forever.
// It records every request so tests can count draws and see which buffers were filled.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "platform/random_source.h"

namespace voran::testing {

class ScriptedRandomSource final : public platform::RandomSource {
 public:
  struct Request {
    const void* address;
    std::size_t bytes;
  };

  explicit ScriptedRandomSource(std::vector<std::uint8_t> script,
                                std::optional<std::uint8_t> then_fill = std::nullopt)
      : script_(std::move(script)), then_fill_(then_fill) {}

  void fill(std::span<std::uint8_t> buffer) override;

  std::size_t calls() const { return requests_.size(); }
  const std::vector<Request>& requests() const { return requests_; }
  // Script bytes not consumed yet.
  std::size_t remaining() const { return script_.size() - next_; }

 private:
  std::vector<std::uint8_t> script_;
  std::optional<std::uint8_t> then_fill_;
  std::size_t next_ = 0;
  std::vector<Request> requests_;
};

// The 4-byte little-endian draws that make random_below return these indices (each index must be
// below its bound, so it is accepted as it stands).
std::vector<std::uint8_t> draws_for(std::initializer_list<std::uint32_t> indices);

}  // namespace voran::testing
