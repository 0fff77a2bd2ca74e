/*
 * Keeps an in-memory tree of key paths to named values and answers the RegistryApi calls against
 * it, with integer handles standing for open keys. open_key and create_key map a new handle to its
 * path in open_, query_value and set_value resolve a handle back to its path, and close_key
 * removes it, so open_keys() counts handles never closed. Each call logs its access or buffer size
 * before checking its fail_ override, so a refused call still shows in the logs.
 */
#include "support/fake_registry.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

namespace voran::testing {
namespace {

constexpr std::int32_t FILE_NOT_FOUND = 2;  // ERROR_FILE_NOT_FOUND

}  // namespace

void FakeRegistry::put(std::u16string path, std::u16string name, Value value) {
  keys_[std::move(path)][std::move(name)] = std::move(value);
}

std::optional<FakeRegistry::Value> FakeRegistry::get(const std::u16string& path,
                                                     const std::u16string& name) const {
  const auto key = keys_.find(path);
  if (key == keys_.end()) {
    return std::nullopt;
  }
  const auto value = key->second.find(name);
  if (value == key->second.end()) {
    return std::nullopt;
  }
  return value->second;
}

platform::RegistryKey FakeRegistry::hand_out(std::u16string path) {
  // Handles are counter values from next_handle_ upward, cast to the key type and never
  // dereferenced; each call gets a new one, so two opens of one path are two entries that must
  // each be closed.
  auto* key = reinterpret_cast<platform::RegistryKey>(next_handle_++);
  open_[key] = std::move(path);
  return key;
}

std::int32_t FakeRegistry::open_key(std::u16string_view path, std::uint32_t access,
                                    platform::RegistryKey& key) {
  opened_with_access.push_back(access);
  if (fail_open) {
    return *fail_open;
  }
  // A path counts as existing even with no values, since create_key inserts an empty value map for
  // it.
  if (!keys_.contains(std::u16string(path))) {
    return FILE_NOT_FOUND;
  }
  key = hand_out(std::u16string(path));
  return platform::REGISTRY_SUCCESS;
}

std::int32_t FakeRegistry::query_value(platform::RegistryKey key, std::u16string_view name,
                                       std::uint32_t& type, std::span<std::uint8_t> buffer,
                                       std::uint32_t& size) {
  // Logged before the checks and the refusal, so a failed query still shows the size the caller
  // offered.
  query_sizes_.push_back(size);
  EXPECT_TRUE(open_.contains(key)) << "query on a key that is not open";
  EXPECT_LE(size, buffer.size());
  if (fail_query) {
    return *fail_query;
  }
  const auto value = get(open_[key], std::u16string(name));
  if (!value) {
    return FILE_NOT_FOUND;
  }
  type = value->type;
  const auto needed = static_cast<std::uint32_t>(value->data.size());
  // With a stored value of 10 bytes and size 4, size becomes 10 and MORE_DATA returns with the
  // buffer untouched, so the caller can retry with 10 bytes.
  if (needed > size) {
    size = needed;
    return platform::REGISTRY_MORE_DATA;
  }
  // Only the value's bytes are written; the rest of the buffer keeps what it held.
  std::copy(value->data.begin(), value->data.end(), buffer.begin());
  size = needed;
  return platform::REGISTRY_SUCCESS;
}

std::int32_t FakeRegistry::create_key(std::u16string_view path, std::uint32_t access,
                                      platform::RegistryKey& key) {
  created_with_access.push_back(access);
  if (fail_create) {
    return *fail_create;
  }
  // operator[] creates the path with no values when absent and leaves an existing key's values as
  // they are.
  keys_[std::u16string(path)];
  key = hand_out(std::u16string(path));
  return platform::REGISTRY_SUCCESS;
}

std::int32_t FakeRegistry::set_value(platform::RegistryKey key, std::u16string_view name,
                                     std::uint32_t type, std::span<const std::uint8_t> data) {
  EXPECT_TRUE(open_.contains(key)) << "set on a key that is not open";
  if (fail_set) {
    return *fail_set;
  }
  // Replaces both type and data of a value of the same name.
  keys_[open_[key]][std::u16string(name)] = {type, {data.begin(), data.end()}};
  return platform::REGISTRY_SUCCESS;
}

std::int32_t FakeRegistry::close_key(platform::RegistryKey key) {
  // erase returns 0 for an unknown or already closed handle, so a double close fails the test.
  EXPECT_EQ(open_.erase(key), 1u) << "closing a key that is not open";
  return platform::REGISTRY_SUCCESS;
}

std::vector<std::uint8_t> utf16_bytes(std::u16string_view text) {
  std::vector<std::uint8_t> bytes;
  for (const char16_t unit : text) {
    // Low byte first, then high: u'A' gives 0x41, 0x00.
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

}  // namespace voran::testing
