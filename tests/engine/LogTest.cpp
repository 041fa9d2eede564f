#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace {

// A sink that is slow to return: another thread removes it while a message is
// in it. The sink's owner may be gone once RemoveSink returns, so the sink must
// not be running any more by then.
TEST(LogSink, RemovedOnOneThreadIsNeverRunningAfterwardsOnAnother) {
    const eng::LogCapture silence;  // keeps the console quiet
    std::atomic<bool> stop = false;
    std::thread logger([&] {
        while (!stop) eng::Log::Info("tick");
    });

    int lateCalls = 0;
    for (int round = 0; round < 20; ++round) {
        std::atomic<bool> entered = false;
        std::atomic<bool> removed = false;
        std::atomic<int> late = 0;
        const int id = eng::Log::AddSink([&](const eng::LogRecord&) {
            entered = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (removed) ++late;
        });
        while (!entered) std::this_thread::yield();
        eng::Log::RemoveSink(id);
        removed = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        lateCalls += late;
    }
    stop = true;
    logger.join();

    EXPECT_EQ(lateCalls, 0);
}

TEST(LogSink, SinkMayLogAndRemoveItself) {
    eng::LogCapture log;
    int id = 0;
    int calls = 0;
    id = eng::Log::AddSink([&](const eng::LogRecord& record) {
        ++calls;
        if (record.message == "first") {
            eng::Log::Info("from the sink");
            eng::Log::RemoveSink(id);
        }
    });

    eng::Log::Info("first");
    eng::Log::Info("after");

    EXPECT_EQ(calls, 2);  // "first" and the message it logged
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"first", "from the sink", "after"}));
}

}  // namespace
