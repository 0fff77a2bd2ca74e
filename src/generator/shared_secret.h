// A finished result shared by its holders: the current result, history entries and a pending
// history action. The holder count is a plain counter: results live on the interface thread only.
// The release that brings the count to 0 wipes the text and frees the shared form.
#pragma once

#include <cstdint>

#include "generator/generated_secret.h"

namespace voran::generator {

struct SharedGeneratedSecret {
  GeneratedSecret secret;
  std::uint64_t holder_count = 0;
};

// One holder's reference. Move-only: a new holder is made with share_generated_secret; a
// reference that goes out of scope releases its holder.
class SecretRef {
 public:
  SecretRef() = default;
  SecretRef(SecretRef&& other) noexcept;
  SecretRef& operator=(SecretRef&& other) noexcept;
  SecretRef(const SecretRef&) = delete;
  SecretRef& operator=(const SecretRef&) = delete;
  ~SecretRef();

  explicit operator bool() const { return shared_ != nullptr; }
  const GeneratedSecret& operator*() const;
  const GeneratedSecret* operator->() const { return &**this; }

  // The number of holders of the shared form; 0 for an empty reference.
  std::uint64_t holder_count() const { return shared_ == nullptr ? 0 : shared_->holder_count; }

  // The shared form's identity, for telling results apart without reading them.
  const SharedGeneratedSecret* identity() const { return shared_; }

 private:
  friend SecretRef make_shared_secret(GeneratedSecret secret);
  friend SecretRef share_generated_secret(const SecretRef& reference);
  friend void release_generated_secret(SecretRef& reference);

  explicit SecretRef(SharedGeneratedSecret* shared) : shared_(shared) {}

  SharedGeneratedSecret* shared_ = nullptr;
};

// Moves a finished result into the shared form; the returned reference is its first holder.
SecretRef make_shared_secret(GeneratedSecret secret);

// Adds a holder: holder_count + 1. The reference must not be empty.
SecretRef share_generated_secret(const SecretRef& reference);

// Removes the holder `reference` stands for (holder_count − 1) and leaves it empty; the last
// release runs free_generated_secret. An empty reference holds nothing and is left as it is.
void release_generated_secret(SecretRef& reference);

// The last holder is gone: wipes the text, then frees the shared form.
void free_generated_secret(SharedGeneratedSecret* shared);

}  // namespace voran::generator
