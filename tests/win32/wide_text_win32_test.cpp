// The one UTF-8 to UTF-16 conversion of the Win32 layers, against the system's
// MultiByteToWideChar: texts of every width come through whole, empty text is a text, and a text
// the system cannot take is a failure the caller sees, never an empty string.
#include <windows.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/win32/wide_text.h"
#include "support/case_name.h"

namespace voran::platform::win32 {
namespace {

using namespace std::string_view_literals;

struct WideCase {
  const char* name;
  std::string_view utf8;
  std::wstring_view utf16;
};

class WideTextTest : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideTextTest, ConvertsTheWholeText) {
  const WideCase& c = GetParam();
  const std::optional<std::wstring> wide = to_wide(c.utf8);
  ASSERT_TRUE(wide.has_value());
  EXPECT_EQ(*wide, c.utf16);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WideTextTest,
    ::testing::Values(WideCase{.name = "empty", .utf8 = ""sv, .utf16 = L""sv},
                      WideCase{.name = "ascii", .utf8 = "VORAN"sv, .utf16 = L"VORAN"sv},
                      WideCase{.name = "cyrillic",
                               .utf8 = "\xD0\x9F\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C"sv,
                               .utf16 = L"\u041F\u0430\u0440\u043E\u043B\u044C"sv},
                      // Beyond the first plane: a surrogate pair.
                      WideCase{.name = "supplementary",
                               .utf8 = "key \xF0\x9F\x94\x91"sv,
                               .utf16 = L"key \xD83D\xDD11"sv},
                      // The length is given, so a NUL inside is text like any other.
                      WideCase{.name = "inner_nul", .utf8 = "a\0b"sv, .utf16 = L"a\0b"sv},
                      // Without MB_ERR_INVALID_CHARS the system puts U+FFFD for a broken sequence.
                      WideCase{.name = "malformed", .utf8 = "x\xC3"sv, .utf16 = L"x\uFFFD"sv}),
    testing::CaseName{});

TEST(WideText, ATextLongerThanAnIntCountIsAFailure) {
  // Address space for the text, never touched: the conversion refuses it before reading it.
  const std::size_t size = static_cast<std::size_t>(std::numeric_limits<int>::max()) + 1;
  void* reserved = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
  ASSERT_NE(reserved, nullptr);
  EXPECT_FALSE(to_wide(std::string_view(static_cast<const char*>(reserved), size)).has_value());
  VirtualFree(reserved, 0, MEM_RELEASE);
}

}  // namespace
}  // namespace voran::platform::win32
