#pragma once
// Shared fixtures and test doubles for the engine and game tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace test {

// A fresh engine runtime per test, at a fixed 1/60 s step.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : runtime_(std::make_unique<eng::Runtime>(eng::RuntimeOptions{})) {}

    // Before the derived fixture's members die: destroy steps may still use them.
    void TearDown() override { runtime_.reset(); }

    eng::Runtime& runtime() { return *runtime_; }
    eng::Scene& scene() { return runtime_->scenes().active(); }
    void Frames(int n) { runtime_->RunFrames(n); }

    std::unique_ptr<eng::Runtime> runtime_;
};

// Records the order of calls made by test components.
struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    std::string Joined() const;
};

// For tables of cases: with `expected` empty nothing was logged, else some
// message contains it.
testing::AssertionResult LoggedAsExpected(const eng::LogCapture& log, std::string_view expected);

}  // namespace test
