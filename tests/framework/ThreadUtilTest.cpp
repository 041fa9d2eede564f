#include <gtest/gtest.h>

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
            wg::ThreadUtil::RunInMainThread([&] { order.push_back("late"); });
        });
        wg::ThreadUtil::RunInMainThread([&] { order.push_back("b"); });
    });
    worker.join();
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "update", "late", "update"}));
}

}  // namespace
