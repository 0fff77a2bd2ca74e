/*
 * Checks how the language setting is read from and written to the registry through a fake
 * registry, and how raw registry bytes become text. load_language opens the key, reads the
 * Language value and picks English only when its text is exactly en, falling back to Russian for
 * every other value, type or failure, and leaves no key open. store_language creates the key and
 * writes the code as terminated UTF-16 REG_SZ, and each write is checked by reading it back with
 * load_language. registry_value_text is tested on its own for UTF-16 to UTF-8 decoding, surrogate
 * handling and the per-type rules for terminators and lists.
 */
#include "ui/language.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/fake_registry.h"
#include "ui/registry_text.h"

namespace voran::ui {
namespace {

using platform::REGISTRY_BINARY;
using platform::REGISTRY_DWORD;
using platform::REGISTRY_EXPAND_SZ;
using platform::REGISTRY_MULTI_SZ;
using platform::REGISTRY_SZ;
using testing::FakeRegistry;
using testing::utf16_bytes;

const std::u16string KEY_PATH = u"Software\\VORAN";
const std::u16string VALUE_NAME = u"Language";

// UTF-16 bytes of en padded with zero bytes up to total_bytes, e.g. 40 gives the four bytes of en
// and 36 zeros, which must still read as en.
std::vector<std::uint8_t> en_then_nuls(std::size_t total_bytes) {
  std::vector<std::uint8_t> data = utf16_bytes(u"en");
  data.resize(total_bytes, 0);
  return data;
}

// Appends one stray byte so the length is odd; the half code unit at the end must not stop en from
// being recognised.
std::vector<std::uint8_t> with_odd_byte(std::vector<std::uint8_t> data) {
  data.push_back('x');
  return data;
}

// A stored registry type and raw data, with the language load_language must pick for them.
struct StoredCase {
  const char* name;
  std::uint32_t type;
  std::vector<std::uint8_t> data;
  UiLanguage expected;
};

class LoadLanguageTest : public ::testing::TestWithParam<StoredCase> {};

// Besides the language, each load must leave no key open and must first open the key with this
// access mask.
TEST_P(LoadLanguageTest, OnlyExactlyEnSelectsEnglish) {
  const StoredCase& c = GetParam();
  FakeRegistry registry;
  registry.put(KEY_PATH, VALUE_NAME, {c.type, c.data});
  EXPECT_EQ(load_language(registry), c.expected);
  EXPECT_EQ(registry.open_keys(), 0u);
  ASSERT_FALSE(registry.opened_with_access.empty());
  EXPECT_EQ(registry.opened_with_access[0], 0x20019u);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LoadLanguageTest,
    ::testing::Values(
        StoredCase{"sz_terminated", REGISTRY_SZ, utf16_bytes(std::u16string_view(u"en\0", 3)),
                   UiLanguage::English},
        StoredCase{"sz_unterminated", REGISTRY_SZ, utf16_bytes(u"en"), UiLanguage::English},
        StoredCase{"expand_sz", REGISTRY_EXPAND_SZ, utf16_bytes(std::u16string_view(u"en\0", 3)),
                   UiLanguage::English},
        StoredCase{"multi_sz_with_list_terminator", REGISTRY_MULTI_SZ,
                   utf16_bytes(std::u16string_view(u"en\0\0", 4)), UiLanguage::English},
        StoredCase{"multi_sz_unterminated", REGISTRY_MULTI_SZ, utf16_bytes(u"en"),
                   UiLanguage::English},
        StoredCase{"extra_trailing_nuls", REGISTRY_SZ, en_then_nuls(40), UiLanguage::English},
        StoredCase{"odd_byte_count", REGISTRY_SZ, with_odd_byte(utf16_bytes(u"en")),
                   UiLanguage::English},
        StoredCase{"long_value_through_more_data", REGISTRY_SZ, en_then_nuls(5000),
                   UiLanguage::English},
        StoredCase{"long_value_not_en", REGISTRY_SZ,
                   [] {
                     // 5000 bytes are more than the first 2048-byte query takes, so the value is
                     // only read whole through a second, larger query.
                     auto data = en_then_nuls(5000);
                     // A non-zero byte deep in the padding leaves text that is not just en once
                     // the trailing zeros go, so it reads as Russian.
                     data[4000] = 'x';
                     return data;
                   }(),
                   UiLanguage::Russian},
        StoredCase{"ru", REGISTRY_SZ, utf16_bytes(std::u16string_view(u"ru\0", 3)),
                   UiLanguage::Russian},
        StoredCase{"upper_case", REGISTRY_SZ, utf16_bytes(u"EN"), UiLanguage::Russian},
        StoredCase{"leading_space", REGISTRY_SZ, utf16_bytes(u" en"), UiLanguage::Russian},
        StoredCase{"trailing_space", REGISTRY_SZ, utf16_bytes(u"en "), UiLanguage::Russian},
        StoredCase{"region_suffix", REGISTRY_SZ, utf16_bytes(u"en-US"), UiLanguage::Russian},
        StoredCase{"longer_word", REGISTRY_SZ, utf16_bytes(u"english"), UiLanguage::Russian},
        StoredCase{"empty", REGISTRY_SZ, {}, UiLanguage::Russian},
        StoredCase{"multi_sz_second_entry", REGISTRY_MULTI_SZ,
                   utf16_bytes(std::u16string_view(u"en\0de\0\0", 7)), UiLanguage::Russian},
        StoredCase{"embedded_nul_in_sz", REGISTRY_SZ, utf16_bytes(std::u16string_view(u"e\0n", 3)),
                   UiLanguage::Russian},
        StoredCase{"dword", REGISTRY_DWORD, {'e', 0, 'n', 0}, UiLanguage::Russian},
        StoredCase{"binary", REGISTRY_BINARY, utf16_bytes(u"en"), UiLanguage::Russian},
        StoredCase{"unpaired_high_surrogate", REGISTRY_SZ, utf16_bytes(u"en\xD800"),
                   UiLanguage::Russian},
        StoredCase{"unpaired_low_surrogate", REGISTRY_SZ,
                   utf16_bytes(u"\xDC00"
                               u"en"),
                   UiLanguage::Russian}),
    testing::CaseName{});

// The first query uses a 2048-byte buffer; for a 5000-byte value the second query must ask for at
// least the full size.
TEST(LoadLanguage, LongValueIsQueriedAgainWithTheReportedSize) {
  FakeRegistry registry;
  registry.put(KEY_PATH, VALUE_NAME, {REGISTRY_SZ, en_then_nuls(5000)});
  EXPECT_EQ(load_language(registry), UiLanguage::English);
  ASSERT_EQ(registry.query_sizes().size(), 2u);
  EXPECT_EQ(registry.query_sizes()[0], 2048u);
  EXPECT_GE(registry.query_sizes()[1], 5000u);
}

// A missing key, a missing value, a failed open and a failed query all fall back to Russian, and
// where the key was opened it is closed again.
TEST(LoadLanguage, EveryFailureMeansRussianAndClosesTheKey) {
  {
    FakeRegistry registry;  // no key at all
    EXPECT_EQ(load_language(registry), UiLanguage::Russian);
  }
  {
    FakeRegistry registry;  // the key without the value
    registry.put(KEY_PATH, u"Other", {REGISTRY_SZ, utf16_bytes(u"en")});
    EXPECT_EQ(load_language(registry), UiLanguage::Russian);
    EXPECT_EQ(registry.open_keys(), 0u);
  }
  {
    FakeRegistry registry;
    registry.put(KEY_PATH, VALUE_NAME, {REGISTRY_SZ, utf16_bytes(u"en")});
    registry.fail_open = 5;  // ERROR_ACCESS_DENIED
    EXPECT_EQ(load_language(registry), UiLanguage::Russian);
  }
  {
    FakeRegistry registry;
    registry.put(KEY_PATH, VALUE_NAME, {REGISTRY_SZ, utf16_bytes(u"en")});
    registry.fail_query = 5;
    EXPECT_EQ(load_language(registry), UiLanguage::Russian);
    EXPECT_EQ(registry.open_keys(), 0u);
  }
}

// UTF-16 code units of a given registry type and the UTF-8 text they must decode to.
struct DecodeCase {
  const char* name;
  std::uint32_t type;
  std::u16string units;
  std::string expected;
};

class RegistryTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(RegistryTextTest, DecodesUtf16) {
  const DecodeCase& c = GetParam();
  // utf16_bytes turns the code units into the byte form the registry holds before decoding.
  const auto text = registry_value_text(c.type, utf16_bytes(c.units));
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, c.expected);
}

// An unpaired surrogate, high or low, becomes U+FFFD and the next unit is decoded afresh, so a
// high followed by a valid pair gives U+FFFD then the pair's character; MULTI_SZ entries are
// joined by newlines, SZ drops only the final NUL, and EXPAND_SZ keeps its variables unexpanded.
INSTANTIATE_TEST_SUITE_P(
    Values, RegistryTextTest,
    ::testing::Values(
        DecodeCase{"cyrillic", REGISTRY_SZ, u"ру", "ру"},
        DecodeCase{"surrogate_pair", REGISTRY_SZ, u"a\U0001F511b", "a\U0001F511b"},
        DecodeCase{"high_at_end", REGISTRY_SZ, u"a\xD83D", "a\uFFFD"},
        DecodeCase{"high_then_letter", REGISTRY_SZ,
                   u"\xD83D"
                   u"a",
                   "\uFFFD"
                   "a"},
        DecodeCase{"two_highs", REGISTRY_SZ, u"\xD83D\xD83D\xDD11", "\uFFFD\U0001F511"},
        DecodeCase{"lone_low", REGISTRY_SZ, u"\xDD11", "\uFFFD"},
        DecodeCase{"multi_sz_entries", REGISTRY_MULTI_SZ, std::u16string(u"a\0b\0\0", 5), "a\nb"},
        DecodeCase{"sz_keeps_inner_nul", REGISTRY_SZ, std::u16string(u"a\0b\0", 4),
                   std::string("a\0b", 3)},
        DecodeCase{"expand_not_expanded", REGISTRY_EXPAND_SZ, u"%USERPROFILE%", "%USERPROFILE%"}),
    testing::CaseName{});

// Type 0, binary, DWORD and 11 give no text at all, even for bytes that spell en.
TEST(RegistryText, OtherTypesHaveNoText) {
  for (const std::uint32_t type : {0u, REGISTRY_BINARY, REGISTRY_DWORD, 11u}) {
    EXPECT_FALSE(registry_value_text(type, utf16_bytes(u"en")).has_value()) << type;
  }
}

TEST(StoreLanguage, WritesTheCodeAsSixBytesOfRegSz) {
  // Each language is stored as its two code units plus a terminator, six bytes, and reads back as
  // itself.
  for (const auto& [language, units] :
       {std::pair{UiLanguage::English, u"en"}, std::pair{UiLanguage::Russian, u"ru"}}) {
    FakeRegistry registry;
    EXPECT_TRUE(store_language(registry, language));
    const auto value = registry.get(KEY_PATH, VALUE_NAME);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->type, REGISTRY_SZ);
    EXPECT_EQ(value->data, utf16_bytes(std::u16string_view(units, 3)));
    EXPECT_EQ(value->data.size(), 6u);
    // Storing creates the key with this access mask and leaves no key open afterwards.
    EXPECT_EQ(registry.created_with_access, std::vector<std::uint32_t>{0xF003Fu});
    EXPECT_EQ(registry.open_keys(), 0u);
    EXPECT_EQ(load_language(registry), language);
  }
}

// A failed create or a failed set makes store_language return false; after a failed set the
// created key must still be closed.
TEST(StoreLanguage, ReportsAKeyThatCannotBeWritten) {
  {
    FakeRegistry registry;
    registry.fail_create = 5;
    EXPECT_FALSE(store_language(registry, UiLanguage::English));
  }
  {
    FakeRegistry registry;
    registry.fail_set = 5;
    EXPECT_FALSE(store_language(registry, UiLanguage::English));
    EXPECT_EQ(registry.open_keys(), 0u);
  }
}

}  // namespace
}  // namespace voran::ui
