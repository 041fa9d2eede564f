#pragma once
// Names the cases of a parameterised test table by their `name` field.
#include <string>

namespace test {

inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace test
