// Readable names for parameterised tests. Left alone, gtest numbers a suite's
// cases and prints a parameter it has no printer for as its raw bytes, both
// in --gtest_list_tests and in the test names CTest gets from it. So a suite
// gives its parameter type a PrintTo beside the type (gtest finds it there)
// that prints a short readable name, and names its cases with PrintedName(),
// which turns that name into a test-name part: "local move x" becomes
// "LocalMoveX".
//
//   void PrintTo(const Drop& d, std::ostream* os) { *os << d.name; }
//   INSTANTIATE_TEST_SUITE_P(Heights, DropTest, ::testing::Values(...), PrintedName());
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// "local move x" -> "LocalMoveX": every run of letters and digits, its first
// letter raised; anything else only separates.
inline std::string CaseName(std::string_view readable) {
  std::string out;
  bool upper = true;
  for (char c : readable) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) {
      out += upper ? static_cast<char>(std::toupper(u)) : c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return out;
}

// The name generator: the parameter as gtest prints it, made a name part.
struct PrintedName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return CaseName(::testing::PrintToString(info.param));
  }
};
