// The real registry calls on HKEY_CURRENT_USER; every decision is the caller's.
#include <windows.h>

#include <string>

#include "platform/registry_api.h"

namespace voran::platform {
namespace {

// Win32 wants NUL-terminated names; a UTF-16 string_view is not terminated.
std::wstring terminated(std::u16string_view text) {
  // Each UTF-16 unit widens into a wchar_t and the wstring adds the terminator. The temporary
  // lasts to the end of the full expression, so its c_str stays valid for the whole system call.
  return std::wstring(text.begin(), text.end());
}

HKEY as_hkey(RegistryKey key) {
  return static_cast<HKEY>(key);
}

class Win32RegistryApi final : public RegistryApi {
 public:
  std::int32_t open_key(std::u16string_view path, std::uint32_t access, RegistryKey& key) override {
    HKEY opened = nullptr;
    const LSTATUS status =
        RegOpenKeyExW(HKEY_CURRENT_USER, terminated(path).c_str(), 0, access, &opened);
    // The key is written whatever the status, so a caller may use or close it only after
    // REGISTRY_SUCCESS.
    key = opened;
    return status;
  }

  std::int32_t query_value(RegistryKey key, std::u16string_view name, std::uint32_t& type,
                           std::span<std::uint8_t> buffer, std::uint32_t& size) override {
    DWORD value_type = 0;
    // The caller's size goes in as the buffer's capacity. The size the system writes back is
    // passed on whatever the status, REGISTRY_MORE_DATA included.
    DWORD value_size = size;
    const LSTATUS status = RegQueryValueExW(as_hkey(key), terminated(name).c_str(), nullptr,
                                            &value_type, buffer.data(), &value_size);
    type = value_type;
    size = value_size;
    return status;
  }

  std::int32_t create_key(std::u16string_view path, std::uint32_t access,
                          RegistryKey& key) override {
    HKEY created = nullptr;
    const LSTATUS status =
        RegCreateKeyExW(HKEY_CURRENT_USER, terminated(path).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, access, nullptr, &created, nullptr);
    key = created;
    return status;
  }

  std::int32_t set_value(RegistryKey key, std::u16string_view name, std::uint32_t type,
                         std::span<const std::uint8_t> data) override {
    // The size is the span's length in bytes, and the type is passed on unchecked.
    return RegSetValueExW(as_hkey(key), terminated(name).c_str(), 0, type, data.data(),
                          static_cast<DWORD>(data.size()));
  }

  std::int32_t close_key(RegistryKey key) override { return RegCloseKey(as_hkey(key)); }
};

}  // namespace

std::unique_ptr<RegistryApi> make_system_registry_api() {
  return std::make_unique<Win32RegistryApi>();
}

}  // namespace voran::platform
