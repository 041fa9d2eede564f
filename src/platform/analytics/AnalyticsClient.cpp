/*
 * Collects events from callers and hands them to a worker thread that journals and delivers them.
 * Callers only touch the queue and settings under the mutex and then wake the worker; it takes a
 * snapshot under the same mutex and does the slow work outside it. Events are accepted at any
 * time, but delivery is pumped only with consent, a user id and a deployment.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <cassert>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/WallClock.h"

namespace wg {
namespace {

// Set by the constructor and cleared by the destructor; null when no client exists.
AnalyticsClient* live = nullptr;

// Not eng::Random: that source belongs to the main thread and replays battles
// from a seed, while jitter must differ between devices and must not shift a
// battle's draws.
AnalyticsDelivery::UnitRandom JitterSource() {
    // Shared, so that copies of the returned function advance one engine instead of repeating the
    // same numbers. Draws lie in [0, 1).
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return std::generate_canonical<double, 53>(*engine); };
}

}  // namespace

// The thread starts while the members are being built, in declaration order, so whatever Run uses
// must be declared before worker_.
AnalyticsClient::AnalyticsClient(std::string journalPath, std::unique_ptr<AnalyticsTransport> transport,
                                 AnalyticsDeliveryOptions options)
    : transport_(std::move(transport)),
      maxQueuedEvents_(options.maxQueuedEvents),
      maxEventBytes_(options.maxEventBytes),
      delivery_(std::move(journalPath), *transport_, options, JitterSource()),
      worker_([this] { Run(); }) {
    assert(live == nullptr && "only one AnalyticsClient may live at a time; reach it via Live()");
    live = this;
}

AnalyticsClient::~AnalyticsClient() {
    {
        const std::lock_guard lock(mutex_);
        // Raised under the mutex, so the worker cannot miss it between testing its condition and
        // falling asleep.
        stop_.Raise();
    }
    wake_.notify_one();
    worker_.join();
    if (live == this) live = nullptr;
}

AnalyticsClient* AnalyticsClient::Live() { return live; }

void AnalyticsClient::Track(std::string_view name, std::string properties) {
    // An event of exactly the limit still passes.
    if (name.size() + properties.size() > maxEventBytes_) {
        eng::Log::Warning("统计事件过大，已丢弃: {} ({} 字节，上限 {})", name, name.size() + properties.size(),
                          maxEventBytes_);
        return;
    }
    AnalyticsEvent event;
    event.name = std::string(name);
    event.properties = std::move(properties);
    // Stamped when tracked, so a late delivery keeps the event's own time.
    event.time = eng::WallClock::Current().NowUnixSeconds();
    std::optional<AnalyticsEvent> dropped;
    {
        const std::lock_guard lock(mutex_);
        // When full, the oldest event gives way: with a limit of 3 and A, B, C queued, tracking D
        // leaves B, C, D. The loss is logged after the lock is released.
        if (incoming_.size() >= maxQueuedEvents_) {
            dropped = std::move(incoming_.front());
            incoming_.pop_front();
        }
        incoming_.push_back(std::move(event));
    }
    wake_.notify_one();
    if (dropped) eng::Log::Warning("统计事件积压过多，丢弃最早的事件: {}", dropped->name);
}

void AnalyticsClient::Configure(AnalyticsDeployment deployment) {
    {
        const std::lock_guard lock(mutex_);
        deployment_ = std::move(deployment);
        // Wakes the worker even when no event is queued, so new settings take effect without
        // waiting for the next event or deadline.
        changed_ = true;
    }
    wake_.notify_one();
}

void AnalyticsClient::SetUserId(std::string userId) {
    {
        const std::lock_guard lock(mutex_);
        userId_ = std::move(userId);
        changed_ = true;
    }
    wake_.notify_one();
}

void AnalyticsClient::SetConsent(bool agreed) {
    {
        const std::lock_guard lock(mutex_);
        consent_ = agreed;
        changed_ = true;
    }
    wake_.notify_one();
}

std::vector<AnalyticsEvent> AnalyticsClient::TakeIncoming() {
    const std::lock_guard lock(mutex_);
    return TakeIncomingLocked();
}

// The caller must hold mutex_. Moving leaves emptied elements behind, hence the clear.
std::vector<AnalyticsEvent> AnalyticsClient::TakeIncomingLocked() {
    std::vector<AnalyticsEvent> taken(std::make_move_iterator(incoming_.begin()),
                                      std::make_move_iterator(incoming_.end()));
    incoming_.clear();
    return taken;
}

void AnalyticsClient::Run() {
    const eng::StopToken stop(stop_);
    delivery_.Restore();
    // Already due, so the first round does not sleep and can deliver restored events before
    // anything new is tracked.
    std::optional<AnalyticsDelivery::Clock::time_point> due = AnalyticsDelivery::Clock::now();
    for (;;) {
        std::vector<AnalyticsEvent> arrived;
        std::optional<AnalyticsDeployment> deployment;
        std::string userId;
        {
            std::unique_lock lock(mutex_);
            const auto woken = [&] { return !incoming_.empty() || changed_ || stop.StopRequested(); };
            if (due)
                wake_.wait_until(lock, *due, woken);
            else
                wake_.wait(lock, woken);
            arrived = TakeIncomingLocked();
            changed_ = false;
            // Copied under the lock, so Pump can run without it while callers change the settings.
            if (consent_ && !userId_.empty()) {
                deployment = deployment_;
                userId = userId_;
            }
        }
        // Accepted even when delivery is not allowed yet, so early events are kept for later.
        delivery_.Accept(std::move(arrived));
        if (stop.StopRequested()) {
            // Events tracked while the last ones were being journaled: nothing
            // is tracked once the stop is requested, so this takes the rest.
            delivery_.Accept(TakeIncoming());
            return;
        }
        // The result is the next deadline. Without one the worker sleeps until an event, a
        // settings change or the stop wakes it.
        due = deployment ? delivery_.Pump(AnalyticsDelivery::Clock::now(), *deployment, userId, stop) : std::nullopt;
    }
}

}  // namespace wg
