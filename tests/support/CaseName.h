#pragma once
// Names the cases of a parameterised test table by their `name` field: in the
// test names (kCaseName as the name generator) and in failure summaries
// ("where GetParam() = <name>" instead of a byte dump). For the summaries,
// declare `using ::test::PrintTo;` in the namespace of the case type, where
// the test framework's lookup finds it.
#include <ostream>
#include <string>
#include <string_view>

namespace test {

inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

template <class Case>
requires requires(const Case& c) { std::string_view(c.name); }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

}  // namespace test
