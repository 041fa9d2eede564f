/*
 * Runs a step on its own thread and times it through a promise, with a helper that frees a blocked
 * FIFO reader.
 */
#include "support/Within.h"

#include <fcntl.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace test {

bool FinishesWithin(std::chrono::milliseconds limit, const std::function<void()>& step,
                    const std::function<void()>& unblock) {
    std::promise<void> done;
    auto finished = done.get_future();
    std::thread runner([&] {
        step();
        done.set_value();
    });
    const bool inTime = finished.wait_for(limit) == std::future_status::ready;
    if (!inTime) unblock();
    // The thread uses locals by reference, so it must end before they do; unblock has to free the
    // step.
    runner.join();
    return inTime;
}

void ReleaseFifoReader(const std::string& path) {
    // With O_NONBLOCK the open fails at once when nobody reads, instead of waiting.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
}

}  // namespace test
