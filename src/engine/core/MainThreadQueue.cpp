#include "engine/core/MainThreadQueue.h"

#include <cassert>

namespace eng {

void MainThreadQueue::Post(Callback callback) {
    assert(callback && "MainThreadQueue::Post needs a callable: pass the work to run, not null");
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    std::vector<Callback> batch;
    {
        const std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    // Outside the lock, so a callback may post again without deadlock.
    for (const Callback& callback : batch) callback();
}

}  // namespace eng
