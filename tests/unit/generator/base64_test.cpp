/*
 * Tests the URL-safe Base64 encoder against the RFC 4648 vectors, both with "=" padding and
 * without it, and checks that "-" and "_" stand where standard Base64 uses "+" and "/".
 */
#include "generator/base64.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace voran::generator {
namespace {

struct Vector {
  std::string_view input;
  std::string_view padded;
  std::string_view unpadded;
};

// The buffer is sized by base64_length alone, and the encoder must fill it exactly: "f" takes 4
// characters padded and 2 unpadded.
std::string encode(std::string_view input, Base64Padding padding) {
  SecretText out = SecretText::with_capacity(base64_length(input.size(), padding));
  append_base64_url({reinterpret_cast<const std::uint8_t*>(input.data()), input.size()}, padding,
                    out);
  EXPECT_EQ(out.size(), out.capacity());
  return std::string(out.view());
}

TEST(Base64Url, Rfc4648TestVectors) {
  // RFC 4648 section 10; none of these uses the two characters the alphabets differ in.
  for (const Vector v :
       {Vector{"", "", ""}, Vector{"f", "Zg==", "Zg"}, Vector{"fo", "Zm8=", "Zm8"},
        Vector{"foo", "Zm9v", "Zm9v"}, Vector{"foob", "Zm9vYg==", "Zm9vYg"},
        Vector{"fooba", "Zm9vYmE=", "Zm9vYmE"}, Vector{"foobar", "Zm9vYmFy", "Zm9vYmFy"}}) {
    EXPECT_EQ(encode(v.input, Base64Padding::Equals), v.padded) << v.input;
    EXPECT_EQ(encode(v.input, Base64Padding::None), v.unpadded) << v.input;
  }
}

TEST(Base64Url, UrlSafeCharactersReplacePlusAndSlash) {
  // Standard Base64 of FB FF BF is "+/+/"; of FF FE, "//4=".
  EXPECT_EQ(encode("\xFB\xFF\xBF", Base64Padding::Equals), "-_-_");
  EXPECT_EQ(encode("\xFF\xFE", Base64Padding::Equals), "__4=");
  EXPECT_EQ(encode("\xFF\xFE", Base64Padding::None), "__4");
  // The length is given because the first byte is zero; the bytes split into the 6-bit groups 0,
  // 1, 2 and 3, which give "ABCD".
  EXPECT_EQ(encode(std::string_view("\x00\x10\x83", 3), Base64Padding::None), "ABCD");
}

}  // namespace
}  // namespace voran::generator
