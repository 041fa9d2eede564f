#pragma once
// The analytics service of the process: takes tracked events on the main
// thread and delivers them from a background thread, so reporting never waits
// on storage or the network and never fails visibly.
//
// Events are kept in a bounded queue and a journal in the data directory until
// the service accepts them, so they survive a restart. Nothing is sent until
// the service is configured, the device has a user id and the player has
// agreed to analytics; until then events only accumulate locally.
//
// Single instance: the platform start-up constructs one before any manager
// reports and owns it; while it lives, code reaches it through Live().
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/StopToken.h"
#include "platform/analytics/AnalyticsDelivery.h"

namespace wg {

class AnalyticsClient {
public:
    // Starts the delivery thread. `journalPath` names the journal file; its
    // directory must exist.
    AnalyticsClient(std::string journalPath, std::unique_ptr<AnalyticsTransport> transport,
                    AnalyticsDeliveryOptions options = {});
    // Journals what is still queued and abandons a transfer in flight; returns
    // within moments, not after the transfer's time-out.
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    // The live instance, or nullptr.
    static AnalyticsClient* Live();

    // Main thread. Stamps the event with the wall clock's time and queues it.
    void Track(std::string_view name, std::string properties);

    // Any thread.
    void Configure(AnalyticsDeployment deployment);
    void SetUserId(std::string userId);
    void SetConsent(bool agreed);

private:
    void Run();
    std::vector<AnalyticsEvent> TakeIncoming();
    std::vector<AnalyticsEvent> TakeIncomingLocked();  // mutex_ held

    std::unique_ptr<AnalyticsTransport> transport_;
    std::size_t maxQueuedEvents_;
    std::size_t maxEventBytes_;
    AnalyticsDelivery delivery_;  // the delivery thread's alone

    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_.
    std::deque<AnalyticsEvent> incoming_;
    std::optional<AnalyticsDeployment> deployment_;
    std::string userId_;
    bool consent_ = false;
    bool changed_ = false;  // a setting above changed since the thread last looked
    eng::StopFlag stop_;    // raised under mutex_, so a waiting worker cannot miss it

    std::thread worker_;  // last: starts once everything above exists
};

}  // namespace wg
