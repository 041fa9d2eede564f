/*
 * Keeps the undelivered events in memory beside their journal and posts them in batches from the
 * front of the queue. Restore comes first, Accept then adds at the back, and each Pump call sends
 * at most one batch and tells the caller when to come back. A delivered or rejected batch leaves
 * queue and journal through Settle; a retry leaves both as they are and only moves the due time.
 * The byte total follows every change of the queue, so the size bound is checked without looking
 * at the file.
 */
#include "platform/analytics/AnalyticsDelivery.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "platform/analytics/Guid.h"
#include "platform/analytics/ReplyVerdict.h"

namespace wg {
namespace {

// User id, channel and game version are added here and not kept with the event, so events restored
// from an earlier run go out under the values current at this send. `count` must not exceed the
// queue's size. The queue is only read, so the same events can be posted again after a failure.
HttpRequest BatchRequest(const std::deque<AnalyticsEvent>& pending, std::size_t count,
                         const AnalyticsDeployment& deployment, const std::string& userId,
                         const AnalyticsDeliveryOptions& options) {
    eng::json::Json events = eng::json::Json::array();
    for (std::size_t i = 0; i < count; ++i) {
        eng::json::Json event = eng::json::ToJson(pending[i]);
        event["userId"] = userId;
        event["channel"] = deployment.channel;
        event["gameVersion"] = deployment.gameVersion;
        events.push_back(std::move(event));
    }
    eng::json::Json body = eng::json::Json::object();
    body["events"] = std::move(events);
    HttpRequest request;
    request.url = deployment.serverApiUrl;
    request.headers = {{"Content-Type", "application/json"},
                       {"X-Client-Id", deployment.clientId},
                       {"Authorization", "Bearer " + deployment.clientToken}};
    request.body = eng::json::Dump(body);
    request.connectTimeout = options.connectTimeout;
    request.totalTimeout = options.totalTimeout;
    return request;
}

std::string Reason(const HttpResult& result) {
    return result.completed ? fmt::format("HTTP {}", result.status) : result.error;
}

}  // namespace

AnalyticsDelivery::AnalyticsDelivery(std::string journalPath, AnalyticsTransport& transport,
                                     AnalyticsDeliveryOptions options, UnitRandom unitRandom)
    // The journal exceeds its bound by the appends of one batch before the
    // oldest events are dropped.
    : journal_(std::move(journalPath), 4 * options.maxJournalBytes),
      transport_(transport),
      options_(options),
      unitRandom_(std::move(unitRandom)) {
    assert(options_.maxQueuedEvents > 0 && options_.maxBatchEvents > 0 &&
           "the queue bound and the batch size must be at least 1");
    assert(options_.maxEventBytes < options_.maxJournalBytes && "the journal must hold at least one event");
}

void AnalyticsDelivery::Restore() {
    // Load replaces the queue, but the bytes are added to the running total: with events already
    // queued, theirs would be counted twice.
    assert(pending_.empty() && "restore the journal before accepting new events");
    pending_ = journal_.Load();
    for (const auto& event : pending_) pendingBytes_ += AnalyticsJournal::LineBytes(event);
    DropOldestBeyondBound();
}

void AnalyticsDelivery::Accept(std::vector<AnalyticsEvent> events) {
    if (events.empty()) return;
    // The id is part of the journal line, so it must be set before the append and before the bytes
    // are counted.
    for (auto& event : events) event.eventId = NewGuidText();
    const bool appended = journal_.Append(events);
    // Counted before the insert below moves the strings out of `events`.
    for (const auto& event : events) pendingBytes_ += AnalyticsJournal::LineBytes(event);
    pending_.insert(pending_.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
    // A failed append may leave a torn last line; the rewrite replaces it, new
    // events included.
    if (!appended) journal_.Rewrite(pending_);
    DropOldestBeyondBound();
}

// Drops from the front one at a time, then rewrites the file once. With a bound of 1000, 990
// queued events and 30 new ones lose the oldest 20. Nothing dropped means no rewrite, so an
// ordinary Accept costs one append.
void AnalyticsDelivery::DropOldestBeyondBound() {
    std::size_t dropped = 0;
    while (!pending_.empty() &&
           (pending_.size() > options_.maxQueuedEvents || pendingBytes_ > options_.maxJournalBytes)) {
        ErasePending(1);
        ++dropped;
    }
    if (dropped == 0) return;
    journal_.Rewrite(pending_);
    eng::Log::Warning("统计事件积压过多，丢弃最早的事件: {}", dropped);
}

void AnalyticsDelivery::ErasePending(std::size_t count) {
    // Must run before the erase. Queued events are not changed, so each gives back exactly the
    // bytes it added.
    for (std::size_t i = 0; i < count; ++i) pendingBytes_ -= AnalyticsJournal::LineBytes(pending_[i]);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
}

void AnalyticsDelivery::Settle(std::size_t batchSize) {
    ErasePending(batchSize);
    // If this fails the journal still lists the batch, which is sent again after a
    // restart; the service drops the copies by their event ids.
    journal_.Rewrite(pending_);
    failures_ = 0;
}

std::optional<AnalyticsDelivery::Clock::time_point> AnalyticsDelivery::Pump(Clock::time_point now,
                                                                            const AnalyticsDeployment& deployment,
                                                                            const std::string& userId,
                                                                            eng::StopToken stop) {
    if (pending_.empty()) return std::nullopt;
    // Events accepted during a back-off do not shorten it.
    if (now < nextAttempt_) return nextAttempt_;
    const std::size_t batchSize = std::min(pending_.size(), options_.maxBatchEvents);
    const HttpResult result = transport_.Post(BatchRequest(pending_, batchSize, deployment, userId, options_), stop);
    // A reply that arrived despite the stop is still judged, so a delivered batch leaves the
    // journal and is not sent again after a restart.
    if (stop.StopRequested() && !result.completed) return nextAttempt_;
    switch (JudgeReply(result)) {
        case ReplyVerdict::Delivered:
            Settle(batchSize);
            // Makes the next batch due at once: 120 events at 50 per request go out as 50, 50 and
            // 20 in three calls.
            nextAttempt_ = now;
            break;
        case ReplyVerdict::Rejected:
            eng::Log::Warning("统计服务拒收事件，已丢弃 {} 条: {}", batchSize, Reason(result));
            // Dropped like a delivered batch; kept at the front, it would hold up the events
            // behind it.
            Settle(batchSize);
            nextAttempt_ = now;
            break;
        case ReplyVerdict::Retry: {
            ++failures_;
            const auto delay =
                RetryDelay(options_.backoff, failures_, unitRandom_(), ParseRetryAfter(result.retryAfter));
            eng::Log::Info("统计事件发送失败，{} 毫秒后重试: {}", delay.count(), Reason(result));
            // Counted from the caller's `now`, taken before the transfer: an attempt begun at 100
            // s with a delay of 8 s is due again at 108 s.
            nextAttempt_ = now + delay;
            break;
        }
    }
    if (pending_.empty()) return std::nullopt;
    return nextAttempt_;
}

}  // namespace wg
