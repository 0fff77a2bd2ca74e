// The current user's registry, shaped like the five Win32 calls the language setting uses, so the
// portable code follows them step by step and a test fake can fail any one of them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace voran::platform {

// An open key below HKEY_CURRENT_USER (an HKEY on Windows).
using RegistryKey = void*;

// Win32 status codes the callers tell apart.
inline constexpr std::int32_t REGISTRY_SUCCESS = 0;
inline constexpr std::int32_t REGISTRY_MORE_DATA = 234;  // ERROR_MORE_DATA

inline constexpr std::uint32_t REGISTRY_KEY_READ = 0x20019;        // KEY_READ
inline constexpr std::uint32_t REGISTRY_KEY_ALL_ACCESS = 0xF003F;  // KEY_ALL_ACCESS

// Value types.
inline constexpr std::uint32_t REGISTRY_SZ = 1;
inline constexpr std::uint32_t REGISTRY_EXPAND_SZ = 2;
inline constexpr std::uint32_t REGISTRY_BINARY = 3;
inline constexpr std::uint32_t REGISTRY_DWORD = 4;
inline constexpr std::uint32_t REGISTRY_MULTI_SZ = 7;

class RegistryApi {
 public:
  virtual ~RegistryApi() = default;

  // RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, access, &key).
  virtual std::int32_t open_key(std::u16string_view path, std::uint32_t access,
                                RegistryKey& key) = 0;

  // RegQueryValueExW(key, name, nullptr, &type, buffer, &size): `size` is the buffer's size on the
  // way in and the value's size in bytes on the way out, also with REGISTRY_MORE_DATA.
  virtual std::int32_t query_value(RegistryKey key, std::u16string_view name, std::uint32_t& type,
                                   std::span<std::uint8_t> buffer, std::uint32_t& size) = 0;

  // RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, no class, REG_OPTION_NON_VOLATILE, access,
  // no security attributes, &key, &disposition); the disposition is not used.
  virtual std::int32_t create_key(std::u16string_view path, std::uint32_t access,
                                  RegistryKey& key) = 0;

  // RegSetValueExW(key, name, 0, type, data, size).
  virtual std::int32_t set_value(RegistryKey key, std::u16string_view name, std::uint32_t type,
                                 std::span<const std::uint8_t> data) = 0;

  // RegCloseKey(key).
  virtual std::int32_t close_key(RegistryKey key) = 0;
};

// The current user's registry (Windows only).
std::unique_ptr<RegistryApi> make_system_registry_api();

}  // namespace voran::platform
