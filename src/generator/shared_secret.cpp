/*
 * Keeps a finished result on the heap with a holder count. make_shared_secret creates it with one
 * holder and share_generated_secret adds one. Each release, including the one run by a destructor
 * or a move-assignment, takes one away, and the last release wipes the text and deletes the shared
 * form.
 */
#include "generator/shared_secret.h"

#include <limits>
#include <utility>

#include "platform/fail_fast.h"

namespace voran::generator {

SecretRef::SecretRef(SecretRef&& other) noexcept : shared_(std::exchange(other.shared_, nullptr)) {}

SecretRef& SecretRef::operator=(SecretRef&& other) noexcept {
  if (this != &other) {
    // The holder this reference already had is released before it takes over the other's;
    // otherwise that count would never reach 0 and the text would never be wiped.
    release_generated_secret(*this);
    shared_ = std::exchange(other.shared_, nullptr);
  }
  return *this;
}

SecretRef::~SecretRef() {
  release_generated_secret(*this);
}

const GeneratedSecret& SecretRef::operator*() const {
  platform::check(shared_ != nullptr, "empty secret reference read");
  return shared_->secret;
}

SecretRef make_shared_secret(GeneratedSecret secret) {
  return SecretRef(new SharedGeneratedSecret{std::move(secret), 1});
}

SecretRef share_generated_secret(const SecretRef& reference) {
  platform::check(reference.shared_ != nullptr, "empty secret reference shared");
  platform::check(reference.shared_->holder_count < std::numeric_limits<std::uint64_t>::max(),
                  "holder count overflows");
  ++reference.shared_->holder_count;
  return SecretRef(reference.shared_);
}

void release_generated_secret(SecretRef& reference) {
  // The reference is cleared first, so releasing it again finds null and does nothing.
  SharedGeneratedSecret* shared = std::exchange(reference.shared_, nullptr);
  if (shared == nullptr) {
    return;
  }
  if (--shared->holder_count == 0) {
    free_generated_secret(shared);
  }
}

void free_generated_secret(SharedGeneratedSecret* shared) {
  wipe_secret_text(shared->secret.text);
  delete shared;
}

}  // namespace voran::generator
