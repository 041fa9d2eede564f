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

}  // namespace test
