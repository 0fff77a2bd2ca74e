// Names parameterised cases after their `name` field.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace voran::testing {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& case_info) const {
    return std::string{case_info.param.name};
  }
};

}  // namespace voran::testing
