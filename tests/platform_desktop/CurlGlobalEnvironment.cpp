#include <gtest/gtest.h>

#include <memory>

#include "platform_desktop/CurlGlobal.h"

namespace {

// The test process's stand-in for main(): libcurl starts before any test
// starts a thread.
class CurlGlobalEnvironment : public testing::Environment {
public:
    void SetUp() override { curl_ = std::make_unique<wg::CurlGlobal>(); }
    void TearDown() override { curl_.reset(); }

private:
    std::unique_ptr<wg::CurlGlobal> curl_;
};

[[maybe_unused]] testing::Environment* const kCurl = testing::AddGlobalTestEnvironment(new CurlGlobalEnvironment);

}  // namespace
