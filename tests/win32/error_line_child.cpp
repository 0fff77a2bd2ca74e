// A GUI-subsystem program, like VORAN.exe, that writes one line to standard error the way VORAN
// does and ends.
//   error_line_child fail-fast | imgui-assert | error-line
// fail-fast and imgui-assert end through the system's fail-fast service; error-line exits with 1.
#include <string_view>

#include "platform/error_output.h"
#include "platform/fail_fast.h"

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "fail-fast") {
    voran::platform::fail_fast("embedded VORAN icon: test diagnostic");
  }
  if (mode == "imgui-assert") {
    voran::platform::imgui_assert_failed("test_expression", "test_file.cpp", 7);
  }
  if (mode == "error-line") {
    voran::platform::write_error_line({"Error: ", "test run error"});
    return 1;
  }
  return 2;
}
