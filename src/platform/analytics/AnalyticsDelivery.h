#pragma once
// The delivery thread's state: the undelivered events, oldest first, mirrored
// in the journal, and when the next attempt is due. Single-threaded and
// driven by the caller's clock, so a test can run a whole back-off schedule
// without waiting.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsDeployment.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/AnalyticsTransport.h"
#include "platform/analytics/RetryBackoff.h"

namespace wg {

struct AnalyticsDeliveryOptions {
    // Beyond this many undelivered events the oldest are dropped: a device that
    // stays offline must not fill its storage with analytics.
    std::size_t maxQueuedEvents = 1000;
    // The same bound in bytes of the journal.
    std::size_t maxJournalBytes = std::size_t{1} << 20;
    // An event whose name and properties are longer is dropped when tracked:
    // one runaway event must not crowd out the others.
    std::size_t maxEventBytes = std::size_t{16} << 10;
    std::size_t maxBatchEvents = 50;  // events per request
    RetryBackoff backoff;
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{15000};
};

class AnalyticsDelivery {
public:
    using Clock = std::chrono::steady_clock;
    // Uniform in [0, 1), for the back-off jitter.
    using UnitRandom = std::function<double()>;

    // `transport` must outlive this object.
    AnalyticsDelivery(std::string journalPath, AnalyticsTransport& transport, AnalyticsDeliveryOptions options,
                      UnitRandom unitRandom);

    // Takes up the events an earlier run left undelivered; before any Accept.
    void Restore();
    // Gives each event a new id, journals the events and queues them.
    void Accept(std::vector<AnalyticsEvent> events);
    // Sends the oldest batch if an attempt is due at `now`. Returns when the
    // next attempt is due; empty when nothing is left to send. A transfer that
    // `stop` cuts short counts as no attempt.
    std::optional<Clock::time_point> Pump(Clock::time_point now, const AnalyticsDeployment& deployment,
                                          const std::string& userId, eng::StopToken stop = {});

    const std::deque<AnalyticsEvent>& pending() const { return pending_; }

private:
    void DropOldestBeyondBound();
    void Settle(std::size_t batchSize);
    void ErasePending(std::size_t count);

    AnalyticsJournal journal_;
    AnalyticsTransport& transport_;
    AnalyticsDeliveryOptions options_;
    UnitRandom unitRandom_;
    std::deque<AnalyticsEvent> pending_;
    std::size_t pendingBytes_ = 0;  // of pending_ in the journal
    int failures_ = 0;              // failed attempts in a row
    Clock::time_point nextAttempt_{};
};

}  // namespace wg
