/*
 * Checks that callbacks posted from other threads run in posting order before the updates of the
 * next frame, and that shutdown drops those still waiting. A second thread posts while the test
 * thread drives frames, and the results are compared after a join. The posting thread never
 * touches the vector itself, so it needs no lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "framework/ThreadUtil.h"
#include "support/TestSupport.h"

namespace {

class ThreadUtilTest : public test::RuntimeTest {};

TEST_F(ThreadUtilTest, CallbacksFromOtherThreadsRunNextFrameInOrderBeforeUpdates) {
    wg::ThreadUtil::CreateIns();
    wg::ThreadUtil::CreateIns();
    EXPECT_TRUE(wg::ThreadUtil::IsInstance());
    std::vector<std::string> order;
    struct Updater : eng::Component {
        std::vector<std::string>* order = nullptr;
        void Update() override { order->push_back("update"); }
    };
    scene().CreateObject("u").AddComponent<Updater>().order = &order;
    Frames(1);
    order.clear();
    std::thread worker([&] {
        wg::ThreadUtil::RunInMainThread([&] {
            order.push_back("a");
            // Posted while "a" is running, so it waits a frame: a, b, update, then late, update.
            wg::ThreadUtil::RunInMainThread([&] { order.push_back("late"); });
        });
        wg::ThreadUtil::RunInMainThread([&] { order.push_back("b"); });
    });
    worker.join();
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "update", "late", "update"}));
}

// The ad SDK answers from its own threads, possibly while the game shuts down.
TEST_F(ThreadUtilTest, CallbacksPostedDuringAndAfterShutdownAreDroppedUnrun) {
    wg::ThreadUtil::CreateIns();
    std::atomic<int> ran = 0;
    std::atomic<int> posted = 0;
    std::atomic<bool> runtimeGone = false;
    auto captured = std::make_shared<int>(0);
    std::thread sdk([&, captured] {
        // Keeps posting through the shutdown and for a while after it.
        for (int afterShutdown = 0; afterShutdown < 200;) {
            wg::ThreadUtil::RunInMainThread([&ran, captured] { ++ran; });
            ++posted;
            if (runtimeGone) ++afterShutdown;
        }
    });
    while (posted < 100) std::this_thread::yield();
    // At least 100 posts have been made by now, so this frame has callbacks to run.
    Frames(1);
    const int ranBeforeShutdown = ran;
    runtime_.reset();
    // Set once the reset has returned, so the thread's countdown of 200 keeps it posting well past
    // the shutdown.
    runtimeGone = true;
    sdk.join();

    EXPECT_GT(ranBeforeShutdown, 0);
    EXPECT_EQ(ran, ranBeforeShutdown);
    // Every dropped callback released what it held.
    EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
