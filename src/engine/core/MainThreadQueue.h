#pragma once
// Callbacks handed over from other threads (ad SDK callbacks) to run on the main
// thread, in the order they were posted, at the next Drain.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    using Callback = std::function<void()>;

    // Any thread. The lock is held only for the append.
    void Post(Callback callback);
    // Main thread, once per frame. Runs what was posted before the call; a
    // callback posted while the batch runs waits for the next Drain.
    void Drain();

private:
    std::mutex mutex_;
    std::vector<Callback> pending_;
};

}  // namespace eng
