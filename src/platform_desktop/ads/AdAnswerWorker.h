#pragma once
// A worker thread that delivers an ad network's answers a fixed delay after
// they were given, in the order given, the way a real SDK calls back from its
// own threads.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace wg {

class AdAnswerWorker {
public:
    explicit AdAnswerWorker(std::chrono::milliseconds delay);
    ~AdAnswerWorker();
    AdAnswerWorker(const AdAnswerWorker&) = delete;
    AdAnswerWorker& operator=(const AdAnswerWorker&) = delete;

    // Ignored once stopped.
    void Post(std::function<void()> answer);
    // Blocks until every answer posted so far has been delivered (or the worker
    // stopped): lets a headless run or a test step past the delay.
    void WaitUntilIdle();
    // Drops the undelivered answers and joins the thread. Not from an answer.
    void Stop();

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        std::function<void()> answer;
    };

    void Run();

    const std::chrono::milliseconds delay_;
    std::mutex mutex_;
    std::condition_variable wake_;  // new answer or stop
    std::condition_variable idle_;  // nothing pending, nothing in delivery
    std::deque<Pending> pending_;
    bool delivering_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace wg
