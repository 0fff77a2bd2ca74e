// An owning buffer for secret material with a fixed capacity. It is reserved at its final size
// before the first secret byte is written and never grows, so no copy of a secret is ever left in
// memory freed by a reallocation. Releasing it wipes it first: the spare capacity, then the
// content, then the length is set to 0, and only then is the memory freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/fail_fast.h"
#include "platform/secret_memory.h"

namespace voran::generator {

template <class T>
requires std::is_trivially_copyable_v<T>
class SecretBuffer {
 public:
  SecretBuffer() = default;

  // An empty buffer that can hold `capacity` elements.
  static SecretBuffer with_capacity(std::size_t capacity) {
    SecretBuffer buffer;
    if (capacity != 0) {
      platform::check(capacity <= std::numeric_limits<std::size_t>::max() / sizeof(T),
                      "secret buffer size overflows");
      buffer.data_ = static_cast<T*>(
          static_cast<void*>(platform::allocate_secret_memory(capacity * sizeof(T))));
      buffer.capacity_ = capacity;
    }
    return buffer;
  }

  // `count` zero elements, filling the whole capacity.
  static SecretBuffer zeroed(std::size_t count) {
    SecretBuffer buffer = with_capacity(count);
    for (std::size_t i = 0; i < count; ++i) {
      buffer.data_[i] = T{};
    }
    buffer.size_ = count;
    return buffer;
  }

  SecretBuffer(SecretBuffer&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}

  SecretBuffer& operator=(SecretBuffer&& other) noexcept {
    if (this != &other) {
      release();
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
      capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
  }

  SecretBuffer(const SecretBuffer&) = delete;
  SecretBuffer& operator=(const SecretBuffer&) = delete;

  ~SecretBuffer() { release(); }

  // Appending past the reserved capacity is a programming error: the buffer never grows.
  void push_back(T value) {
    platform::check(size_ < capacity_, "secret buffer would grow");
    data_[size_++] = value;
  }

  void append(std::span<const T> values) {
    platform::check(values.size() <= capacity_ - size_, "secret buffer would grow");
    for (const T& value : values) {
      data_[size_++] = value;
    }
  }

  T& operator[](std::size_t index) {
    platform::check(index < size_, "secret buffer index out of range");
    return data_[index];
  }
  const T& operator[](std::size_t index) const {
    platform::check(index < size_, "secret buffer index out of range");
    return data_[index];
  }

  std::span<T> items() { return {data_, size_}; }
  std::span<const T> items() const { return {data_, size_}; }

  std::string_view view() const requires std::is_same_v<T, char> { return {data_, size_}; }

  const T* data() const { return data_; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }

  // Zeroes the spare capacity, then the content, then sets the length to 0; the memory stays.
  // Wiping a buffer of length 0 zeroes its whole capacity once more.
  void wipe() {
    if (data_ == nullptr) {
      return;
    }
    platform::wipe_secret_memory(data_ + size_, (capacity_ - size_) * sizeof(T));
    platform::wipe_secret_memory(data_, size_ * sizeof(T));
    size_ = 0;
  }

  // Wipes, then frees the memory; the buffer is empty with no capacity afterwards.
  void release() {
    if (data_ == nullptr) {
      return;
    }
    wipe();
    platform::release_secret_memory(static_cast<std::byte*>(static_cast<void*>(data_)),
                                    capacity_ * sizeof(T));
    data_ = nullptr;
    capacity_ = 0;
  }

 private:
  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// UTF-8 text of a secret.
using SecretText = SecretBuffer<char>;

// Wipes an owned text by the rule above and frees its memory.
inline void wipe_secret_text(SecretText& text) {
  text.release();
}

}  // namespace voran::generator
