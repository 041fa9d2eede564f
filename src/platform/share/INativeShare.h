#pragma once
// The platform's share sheet. The text is handed over and the call returns at
// once; the platform's own result is never observed (a cancelled share still
// counts), so there is nothing to answer.
#include <string>

namespace wg {

class INativeShare {
public:
    virtual ~INativeShare() = default;
    virtual void ShareUrl(const std::string& text) = 0;
};

// Where no share sheet exists (headless runs, tests): the text goes to the log.
class LoggingNativeShare final : public INativeShare {
public:
    void ShareUrl(const std::string& text) override;
};

}  // namespace wg
