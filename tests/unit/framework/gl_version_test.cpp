/*
 * Tests reading a version from an OpenGL version string, comparing versions with the minimum, and
 * picking the shader version line. The parsed case table shows the rules: the text must start with
 * digits, a dot and digits; after the minor number may come its end, a space or a further dot
 * whose number is dropped; leading spaces, signs, a missing minor, letters glued to the minor and
 * a major too large give nothing. Parsing does not check the minimum, so "1.4" still parses; the
 * comparison is a separate step.
 */
#include "framework/gl_version.h"

#include <string>

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace voran::framework {
namespace {

// One reported string and the version it should parse to, or nullopt when it is refused.
struct ReportedCase {
  std::string name;
  std::string reported;
  std::optional<GlVersion> expected;
};

class ParseGlVersionTest : public ::testing::TestWithParam<ReportedCase> {};

TEST_P(ParseGlVersionTest, ReadsTheLeadingVersion) {
  const ReportedCase& c = GetParam();
  EXPECT_EQ(parse_gl_version(c.reported), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, ParseGlVersionTest,
    ::testing::Values(
        ReportedCase{"mesa_compatibility", "4.5 (Compatibility Profile) Mesa 22.3.6", {{4, 5}}},
        ReportedCase{"mesa_override", "2.1 Mesa 22.3.6", {{2, 1}}},
        ReportedCase{"too_old", "1.4 Mesa 22.3.6", {{1, 4}}},
        ReportedCase{"release_number", "4.6.0 NVIDIA 537.13", {{4, 6}}},
        ReportedCase{"bare", "3.3", {{3, 3}}},
        ReportedCase{"two_digit_minor", "1.10 vendor", {{1, 10}}},
        ReportedCase{"empty", "", std::nullopt},
        ReportedCase{"gles", "OpenGL ES 3.2 Mesa 22.3.6", std::nullopt},
        ReportedCase{"no_minor", "4 Mesa", std::nullopt},
        ReportedCase{"dot_without_minor", "4. Mesa", std::nullopt},
        ReportedCase{"negative", "-2.1", std::nullopt},
        ReportedCase{"leading_space", " 2.1", std::nullopt},
        ReportedCase{"letters_after_minor", "2.1beta", std::nullopt},
        ReportedCase{"overflowing_major", "99999999999.1", std::nullopt}),
    testing::CaseName{});

TEST(GlVersionTest, TheMinimumIsTwoPointOne) {
  EXPECT_LT((GlVersion{1, 4}), MINIMUM_GL_VERSION);
  EXPECT_LT((GlVersion{2, 0}), MINIMUM_GL_VERSION);
  EXPECT_GE((GlVersion{2, 1}), MINIMUM_GL_VERSION);
  EXPECT_GE((GlVersion{3, 0}), MINIMUM_GL_VERSION);
  // Versions compare by number, not by text.
  EXPECT_LT((GlVersion{1, 10}), MINIMUM_GL_VERSION);
}

// Every version below 3.0 gets "#version 120"; 3.0 and above, even 4.5, get "#version 130".
TEST(GlVersionTest, ShadersUseGlsl120OnlyBeforeOpenGl3) {
  EXPECT_EQ(glsl_version_line({2, 1}), "#version 120");
  EXPECT_EQ(glsl_version_line({2, 9}), "#version 120");
  EXPECT_EQ(glsl_version_line({3, 0}), "#version 130");
  EXPECT_EQ(glsl_version_line({4, 5}), "#version 130");
}

}  // namespace
}  // namespace voran::framework
