/*
 * Turns what a test recorded into something it can assert on: calls joined into one line, and
 * logged messages checked against an expected part.
 */
#include "support/TestSupport.h"

namespace test {

std::string CallLog::Joined() const {
    std::string out;
    for (const auto& c : calls) {
        if (!out.empty()) out += ' ';
        out += c;
    }
    return out;
}

testing::AssertionResult LoggedAsExpected(const eng::LogCapture& log, std::string_view expected) {
    // Empty needs its own branch, since any message contains the empty string.
    const bool asExpected = expected.empty() ? log.Messages().empty() : log.Contains(expected);
    if (asExpected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected " << (expected.empty() ? "no message" : expected) << ", logged "
                                       << testing::PrintToString(log.Messages());
}

}  // namespace test
