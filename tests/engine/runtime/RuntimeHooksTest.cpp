/*
 * Checks that the runtime calls its per-stage hooks in place, without copying them each frame, and
 * that a stage copes with its hook list changing while it is being run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "support/TestSupport.h"

namespace {

// A hook that counts how often the runtime copies it.
struct CopyCountingHook {
    int* copies;
    int* runs;
    CopyCountingHook(int* c, int* r) : copies(c), runs(r) {}
    // Declaring this constructor suppresses the implicit move, so a move of the hook would be
    // counted here as well. The counters are shared through pointers, so copies add to the same
    // totals.
    CopyCountingHook(const CopyCountingHook& other) : copies(other.copies), runs(other.runs) { ++*copies; }
    CopyCountingHook& operator=(const CopyCountingHook&) = delete;
    void operator()() const { ++*runs; }
};

class RuntimeHooksTest : public test::RuntimeTest {};

// The observed fault: each stage copied its hook list every frame, four heap
// allocations per steady headless frame.
TEST_F(RuntimeHooksTest, SteadyFramesRunEveryStageHookWithoutCopyingIt) {
    int copies = 0;
    int runs = 0;
    runtime().AddInputHook(CopyCountingHook(&copies, &runs));
    runtime().AddMainThreadHook(CopyCountingHook(&copies, &runs));
    runtime().AddLateHook(CopyCountingHook(&copies, &runs));
    runtime().AddDrawHook(CopyCountingHook(&copies, &runs));
    // Registration may copy a hook into storage; the count restarts so that it covers the frames
    // alone.
    copies = 0;

    Frames(10);

    // Four hooks over ten frames.
    EXPECT_EQ(runs, 40);
    EXPECT_EQ(copies, 0);
}

TEST_F(RuntimeHooksTest, HooksChangedDuringTheirStageTakeEffectSafely) {
    std::vector<std::string> heard;
    int second = 0;
    int added = 0;
    int first = 0;
    first = runtime().AddLateHook([&] {
        heard.push_back("first");
        // The closure still uses its captures after this call, so removal must not free it until
        // it has returned.
        runtime().RemoveHook(first);  // itself, while it runs
        runtime().RemoveHook(second);
        added = runtime().AddLateHook([&] { heard.push_back("added"); });
    });
    second = runtime().AddLateHook([&] { heard.push_back("second"); });

    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"first"}) << "a hook removed in its stage does not run; one added waits";
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
    runtime().RemoveHook(added);
    Frames(1);
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
