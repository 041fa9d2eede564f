/*
 * Posts callbacks to a queue from one or more threads and checks what Drain runs on the thread
 * that calls it. A callback runs once, after those posted earlier by the same thread, and one
 * posted during a drain is left for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace {

TEST(MainThreadQueue, DrainRunsPostedCallbacksInOrderOnce) {
    eng::MainThreadQueue queue;
    std::string ran;
    queue.Post([&] { ran += "a"; });
    queue.Post([&] { ran += "b"; });

    queue.Drain();
    queue.Drain();

    EXPECT_EQ(ran, "ab");
}

TEST(MainThreadQueue, CallbackPostedDuringDrainWaitsForTheNextDrain) {
    eng::MainThreadQueue queue;
    std::string ran;
    // If the same drain also took new posts, a callback that posts itself again would never let it
    // end.
    queue.Post([&] {
        ran += "first";
        queue.Post([&] { ran += " second"; });
    });

    queue.Drain();
    EXPECT_EQ(ran, "first");
    queue.Drain();
    EXPECT_EQ(ran, "first second");
}

TEST(MainThreadQueue, PostsFromSeveralThreadsKeepEachThreadsOrder) {
    eng::MainThreadQueue queue;
    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    // Touched only by the callbacks, which run on this thread.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes t while the threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) {
                queue.Post([&seen, t, i] { seen[static_cast<std::size_t>(t)].push_back(i); });
            }
        });
    }
    // Drain while the threads still post, as the frame loop would.
    for (int frame = 0; frame < 100; ++frame) queue.Drain();
    for (std::thread& thread : threads) thread.join();
    // After the joins nothing more is posted, so this drain collects whatever the 100 frames left
    // over.
    queue.Drain();

    std::vector<int> expected(kPosts);
    for (int i = 0; i < kPosts; ++i) expected[static_cast<std::size_t>(i)] = i;
    for (const std::vector<int>& order : seen) EXPECT_EQ(order, expected);
}

}  // namespace
