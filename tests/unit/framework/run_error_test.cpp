/*
 * Tests describe(), which turns a RunError into one line: a fixed sentence for the kind, then ": "
 * and the system's text if it has any, with line breaks joined into single spaces and trailing
 * ones dropped.
 */
#include <gtest/gtest.h>

#include "framework/runner.h"

namespace voran::framework {
namespace {

TEST(DescribeRunErrorTest, NamesWhatFailedAndWhatTheSystemSaid) {
  EXPECT_EQ(describe({RunError::Kind::OpenGl, "the driver reports \"1.4 Mesa 22.3.6\""}),
            "no OpenGL 2.1 or newer context: the driver reports \"1.4 Mesa 22.3.6\"");
  EXPECT_EQ(describe({RunError::Kind::Window, ""}), "the window could not be created");
}

TEST(DescribeRunErrorTest, ASystemMessageOverSeveralLinesBecomesOne) {
  // FormatMessage ends its texts with a line break.
  EXPECT_EQ(describe({RunError::Kind::Window, "CreateWindowExW: Access denied.\r\n"}),
            "the window could not be created: CreateWindowExW: Access denied.");
  EXPECT_EQ(describe({RunError::Kind::Renderer, "first\nsecond"}),
            "the renderer could not start: first second");
}

}  // namespace
}  // namespace voran::framework
