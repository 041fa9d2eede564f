/*
 * Runs posted answers one by one on its own thread. One mutex guards the queue and both flags; Run
 * takes the front entry once it is due, calls it unlocked, and signals idle when the queue is
 * empty. Stop sets its flag and empties the queue before joining, so an answer already in delivery
 * finishes while the rest are dropped.
 */
#include "platform_desktop/ads/AdAnswerWorker.h"

#include <cassert>

namespace wg {

// thread_ is declared last, so the mutex, conditions and flags exist before Run uses them.
AdAnswerWorker::AdAnswerWorker(std::chrono::milliseconds delay) : delay_(delay), thread_([this] { Run(); }) {}

AdAnswerWorker::~AdAnswerWorker() { Stop(); }

void AdAnswerWorker::Post(std::function<void()> answer) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        pending_.push_back({std::chrono::steady_clock::now() + delay_, std::move(answer)});
    }
    wake_.notify_one();
}

void AdAnswerWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (pending_.empty() && !delivering_); });
}

void AdAnswerWorker::Stop() {
    assert(std::this_thread::get_id() != thread_.get_id() &&
           "AdAnswerWorker::Stop from one of its answers would join itself: stop from the main "
           "thread");
    // Holds the dropped answers so that they and their captures are destroyed after the lock is
    // released.
    std::deque<Pending> dropped;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(pending_);
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void AdAnswerWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (stopping_) return;
        // Answers are due in the order posted, so the front is always the next one.
        if (wake_.wait_until(lock, pending_.front().due, [this] { return stopping_; })) return;
        std::function<void()> answer = std::move(pending_.front().answer);
        pending_.pop_front();
        // Keeps WaitUntilIdle blocked while the queue is empty but the answer is still running.
        delivering_ = true;
        lock.unlock();
        answer();
        answer = nullptr;  // its captures are released outside the lock too
        lock.lock();
        delivering_ = false;
        if (pending_.empty()) idle_.notify_all();
    }
}

}  // namespace wg
