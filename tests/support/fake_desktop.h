// A desktop window manager that records every attribute call and answers what the test set.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/desktop_api.h"

namespace voran::testing {

class FakeDesktop final : public platform::DesktopApi {
 public:
  struct AttributeCall {
    void* window;
    std::uint32_t attribute;
    std::uint32_t value;
    std::uint32_t size;
  };

  std::int32_t set_window_attribute(void* window, std::uint32_t attribute, const void* value,
                                    std::uint32_t size) override {
    std::uint32_t copied = 0;
    std::memcpy(&copied, value, size < sizeof copied ? size : sizeof copied);
    calls.push_back({window, attribute, copied, size});
    return result;
  }

  struct ShellCall {
    void* owner;
    std::u16string verb;
    std::u16string file;
    bool parameters;
    bool directory;
    int show;
  };

  std::intptr_t shell_execute(void* owner, const char16_t* verb, const char16_t* file,
                              const char16_t* parameters, const char16_t* directory,
                              int show) override {
    shell_calls.push_back({owner, verb, file, parameters != nullptr, directory != nullptr, show});
    return shell_result;
  }

  std::vector<AttributeCall> calls{};
  std::vector<ShellCall> shell_calls{};
  // What ShellExecuteW returns; above 32 is success.
  std::intptr_t shell_result = 42;
  // E_FAIL when a test wants the call to fail.
  std::int32_t result = 0;
};

}  // namespace voran::testing
