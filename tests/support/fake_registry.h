// An in-memory current-user registry that can refuse any call and checks that every key it
// handed out is closed again.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry_api.h"

namespace voran::testing {

class FakeRegistry final : public platform::RegistryApi {
 public:
  struct Value {
    std::uint32_t type;
    std::vector<std::uint8_t> data;
  };

  // Plants a value under `path`.
  void put(std::u16string path, std::u16string name, Value value);
  std::optional<Value> get(const std::u16string& path, const std::u16string& name) const;

  // Failure codes to return instead of doing the call.
  std::optional<std::int32_t> fail_open;
  std::optional<std::int32_t> fail_query;
  std::optional<std::int32_t> fail_create;
  std::optional<std::int32_t> fail_set;

  std::size_t open_keys() const { return open_.size(); }
  // The buffer sizes of every query, in order.
  const std::vector<std::uint32_t>& query_sizes() const { return query_sizes_; }
  std::vector<std::uint32_t> opened_with_access;
  std::vector<std::uint32_t> created_with_access;

  std::int32_t open_key(std::u16string_view path, std::uint32_t access,
                        platform::RegistryKey& key) override;
  std::int32_t query_value(platform::RegistryKey key, std::u16string_view name, std::uint32_t& type,
                           std::span<std::uint8_t> buffer, std::uint32_t& size) override;
  std::int32_t create_key(std::u16string_view path, std::uint32_t access,
                          platform::RegistryKey& key) override;
  std::int32_t set_value(platform::RegistryKey key, std::u16string_view name, std::uint32_t type,
                         std::span<const std::uint8_t> data) override;
  std::int32_t close_key(platform::RegistryKey key) override;

 private:
  platform::RegistryKey hand_out(std::u16string path);

  std::map<std::u16string, std::map<std::u16string, Value>> keys_;
  std::map<platform::RegistryKey, std::u16string> open_;
  std::uintptr_t next_handle_ = 0x100;
  std::vector<std::uint32_t> query_sizes_;
};

// REG_SZ-style data: the UTF-16 little-endian units of `text`, as given (add terminators yourself).
std::vector<std::uint8_t> utf16_bytes(std::u16string_view text);

}  // namespace voran::testing
