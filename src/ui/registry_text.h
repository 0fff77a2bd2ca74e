// Turning the raw data of a registry string value into text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace voran::ui {

// UTF-8 text of a REG_SZ, REG_EXPAND_SZ or REG_MULTI_SZ value; nullopt for any other type.
// The data is read as little-endian UTF-16 units (an odd last byte is ignored), every unpaired
// surrogate becomes U+FFFD, trailing NULs are removed, and the NULs left in a REG_MULTI_SZ
// separate its entries as line feeds. REG_EXPAND_SZ is not expanded.
std::optional<std::string> registry_value_text(std::uint32_t type,
                                               std::span<const std::uint8_t> data);

}  // namespace voran::ui
