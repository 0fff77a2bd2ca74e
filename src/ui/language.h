// The interface language: one process-wide value, the stored choice in the registry, and the
// small text operations that depend on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "generator/secret_kind.h"
#include "platform/registry_api.h"

namespace voran::ui {

enum class UiLanguage : std::uint8_t { English = 0, Russian = 1 };

// The language every text is chosen in. Russian until the stored value is read. Read and written
// on the interface thread only.
extern UiLanguage ui_language;

// Where the choice is kept, below HKEY_CURRENT_USER.
inline constexpr std::u16string_view LANGUAGE_KEY_PATH = u"Software\\VORAN";
inline constexpr std::u16string_view LANGUAGE_VALUE_NAME = u"Language";

// The stored language: English only for exactly "en"; anything else, or any error, is Russian.
UiLanguage load_language(platform::RegistryApi& registry);

// Stores `language` as a REG_SZ value; false when the key cannot be created or the value set.
bool store_language(platform::RegistryApi& registry, UiLanguage language);

// The display name of a kind in the current language.
std::string_view kind_name(generator::SecretKind kind);

// The tooltip text of a kind in the current language.
std::string_view kind_description(generator::SecretKind kind);

// "<n> chars" in the current language, with the Russian three-form plural.
std::string chars_label(std::uint64_t n);

}  // namespace voran::ui
