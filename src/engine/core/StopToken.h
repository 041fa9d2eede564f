#pragma once
// Asks a worker thread, and whatever it is waiting on, to finish soon. In
// place of std::stop_token, which libc++ keeps behind an experimental switch.
#include <atomic>

namespace eng {

// Owned by whoever starts the worker; raised once, never lowered.
class StopFlag {
public:
    void Raise() { raised_.store(true, std::memory_order_release); }
    bool Raised() const { return raised_.load(std::memory_order_acquire); }

private:
    std::atomic<bool> raised_ = false;
};

// The worker's view of a StopFlag, which must outlive it. A default token is
// never raised.
class StopToken {
public:
    StopToken() = default;
    explicit StopToken(const StopFlag& flag) : flag_(&flag) {}
    bool StopRequested() const { return flag_ != nullptr && flag_->Raised(); }

private:
    const StopFlag* flag_ = nullptr;
};

}  // namespace eng
