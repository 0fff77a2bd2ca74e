// One finished result of a generator, and how a result is measured.
#pragma once

#include <cstdint>

#include "generator/secret_buffer.h"
#include "generator/secret_kind.h"

namespace voran::generator {

struct SecretUnit {
  enum class Tag : std::uint8_t {
    Characters = 0,  // passwords and PINs; the entropy is a lower bound
    Bytes = 1,       // tokens; the entropy is exact
  };

  Tag tag = Tag::Characters;
  // Only for Bytes: the number of random bytes the token was made from. Never read otherwise.
  std::uint64_t byte_count = 0;

  static constexpr SecretUnit characters() { return {Tag::Characters, 0}; }
  static constexpr SecretUnit bytes(std::uint64_t count) { return {Tag::Bytes, count}; }
};

// Built whole by a generator and never changed afterwards. For Characters the byte length of
// `text` is visible_length + 3 × hidden_inserted; for Bytes it is visible_length. `text` is never
// empty and its memory never moves.
struct GeneratedSecret {
  SecretUnit unit;
  std::uint64_t visible_length = 0;
  std::uint64_t hidden_inserted = 0;
  double entropy_bits = 0.0;
  SecretKind kind = SecretKind::Password;
  SecretText text;
};

}  // namespace voran::generator
