/*
 * Holds the interface language as one global, picks texts by it, and keeps the choice in the
 * registry as a two-letter REG_SZ code. load_language and store_language each open or create the
 * key, do one read or one write, and close it; every failure on load falls back to Russian. The
 * kind names and descriptions come from a table indexed by SecretKind that a static_assert checks
 * against the enum.
 */
#include "ui/language.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ui/enum_table.h"
#include "ui/registry_text.h"
#include "ui/texts.h"

namespace voran::ui {

UiLanguage ui_language = UiLanguage::Russian;

std::string_view localized(const Text& text) {
  return ui_language == UiLanguage::English ? text.english : text.russian;
}

namespace {

// The first query's buffer; larger values are read through the ERROR_MORE_DATA path.
constexpr std::size_t FIRST_QUERY_BYTES = 2048;

// The stored codes as REG_SZ data: UTF-16 little-endian with one terminating 0 unit.
constexpr std::array<std::uint8_t, 6> ENGLISH_CODE_DATA{'e', 0, 'n', 0, 0, 0};
constexpr std::array<std::uint8_t, 6> RUSSIAN_CODE_DATA{'r', 0, 'u', 0, 0, 0};

// True for exactly the two bytes "en".
bool is_english_code(std::string_view text) {
  return text == "en";
}

UiLanguage read_language(platform::RegistryApi& registry, platform::RegistryKey key) {
  std::vector<std::uint8_t> buffer(FIRST_QUERY_BYTES);
  std::uint32_t type = 0;
  std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
  // size is set to the buffer's length before every query, and after a query that reports more
  // data the loop grows the buffer from it.
  std::int32_t status = registry.query_value(key, LANGUAGE_VALUE_NAME, type, buffer, size);
  while (status == platform::REGISTRY_MORE_DATA) {
    // At least what was reported; doubling keeps a value that grows between queries from
    // looping for long.
    buffer.resize(std::max<std::size_t>(size, 2 * buffer.size()));
    size = static_cast<std::uint32_t>(buffer.size());
    status = registry.query_value(key, LANGUAGE_VALUE_NAME, type, buffer, size);
  }
  if (status != platform::REGISTRY_SUCCESS) {
    // A missing value, a refused read or any other status gives Russian, as a missing key does in
    // load_language.
    return UiLanguage::Russian;
  }
  const std::optional<std::string> text = registry_value_text(
      type,
      std::span<const std::uint8_t>(buffer).first(std::min<std::size_t>(size, buffer.size())));
  // An empty optional, or any text other than "en", gives Russian.
  return text && is_english_code(*text) ? UiLanguage::English : UiLanguage::Russian;
}

struct KindTexts {
  generator::SecretKind key;
  Text name;
  Text description;
};

// A name that reads the same in both languages.
constexpr Text untranslated(std::string_view text) {
  return {.english = text, .russian = text};
}

// The kinds' names and hover texts; only the password's name is translated.
constexpr std::array KIND_TEXTS{
    KindTexts{.key = generator::SecretKind::Password,
              .name = texts::KIND_PASSWORD,
              .description = texts::DESCRIPTION_PASSWORD},
    KindTexts{.key = generator::SecretKind::Pin,
              .name = untranslated(texts::KIND_PIN),
              .description = texts::DESCRIPTION_PIN},
    KindTexts{.key = generator::SecretKind::Hex,
              .name = untranslated(texts::KIND_HEX),
              .description = texts::DESCRIPTION_HEX},
    KindTexts{.key = generator::SecretKind::UrlSafe,
              .name = untranslated(texts::KIND_URL_SAFE),
              .description = texts::DESCRIPTION_URL_SAFE},
    KindTexts{.key = generator::SecretKind::Fernet,
              .name = untranslated(texts::KIND_FERNET),
              .description = texts::DESCRIPTION_FERNET},
};
// Fails to compile when a kind has no row or the rows leave enum order, as long as Fernet stays
// the last enumerator.
static_assert(rows_cover(KIND_TEXTS, generator::SecretKind::Fernet));

}  // namespace

UiLanguage load_language(platform::RegistryApi& registry) {
  platform::RegistryKey key = nullptr;
  if (registry.open_key(LANGUAGE_KEY_PATH, platform::REGISTRY_KEY_READ, key) !=
      platform::REGISTRY_SUCCESS) {
    return UiLanguage::Russian;
  }
  const UiLanguage language = read_language(registry, key);
  // The key is closed on every path after a successful open, whatever the read returned.
  registry.close_key(key);
  return language;
}

bool store_language(platform::RegistryApi& registry, UiLanguage language) {
  platform::RegistryKey key = nullptr;
  if (registry.create_key(LANGUAGE_KEY_PATH, platform::REGISTRY_KEY_ALL_ACCESS, key) !=
      platform::REGISTRY_SUCCESS) {
    return false;
  }
  // Each array carries its own terminating 0 unit, so all six bytes are written.
  const auto& data = language == UiLanguage::English ? ENGLISH_CODE_DATA : RUSSIAN_CODE_DATA;
  const bool stored = registry.set_value(key, LANGUAGE_VALUE_NAME, platform::REGISTRY_SZ, data) ==
                      platform::REGISTRY_SUCCESS;
  // The key is closed whether or not the write succeeded; only the write's result is returned.
  registry.close_key(key);
  return stored;
}

std::string_view kind_name(generator::SecretKind kind) {
  // row_for ends the process for a value outside the table, so a number no enumerator has never
  // reads past it.
  return localized(row_for(KIND_TEXTS, kind).name);
}

std::string_view kind_description(generator::SecretKind kind) {
  return localized(row_for(KIND_TEXTS, kind).description);
}

std::string chars_label(std::uint64_t n) {
  std::string_view word;
  if (ui_language == UiLanguage::English) {
    word = n == 1 ? texts::CHARS_ONE_EN : texts::CHARS_OTHER_EN;
  } else if (n % 100 >= 11 && n % 100 <= 14) {
    word = texts::CHARS_MANY_RU;
  } else if (n % 10 == 1) {
    word = texts::CHARS_ONE_RU;
  } else if (n % 10 >= 2 && n % 10 <= 4) {
    word = texts::CHARS_FEW_RU;
  } else {
    word = texts::CHARS_MANY_RU;
  }
  std::string label = std::to_string(n);
  label.push_back(' ');
  label.append(word);
  return label;
}

}  // namespace voran::ui
