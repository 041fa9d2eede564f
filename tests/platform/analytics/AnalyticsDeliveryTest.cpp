/*
 * Runs analytics events from acceptance to an HTTP server on this machine, and checks both what
 * the server received and what the journal file still holds. Events go into the journal when
 * accepted; a pump then posts a batch through curl and returns the time at which to pump again, or
 * nothing once the queue is empty. That time is compared with the one the test passes in, so retry
 * pauses cost no real waiting. Options and scripted replies have to be set before the delivery
 * that is to meet them is built and pumped.
 */
#include "platform/analytics/AnalyticsDelivery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "platform_desktop/CurlTransport.h"
#include "support/AnalyticsJournalNames.h"
#include "support/LocalHttpServer.h"
#include "support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;
using Clock = wg::AnalyticsDelivery::Clock;
using wg::AnalyticsEvent;
using wgtest::LocalHttpServer;
using wgtest::ServerReply;

// One text serves as the bearer token and as the search term in the captured log, so a leak shows
// up as a plain substring match.
constexpr char kToken[] = "T0kenT0kenT0kenT0kenT0kenT0kenT0kenT0ken";

// Leaves eventId unset, since handing out ids is the delivery's work. Properties are JSON in text
// form, so an event without any carries the word "null" and not an empty string.
AnalyticsEvent Event(std::string name, std::string properties = "null", std::int64_t time = 1700000000) {
    AnalyticsEvent event;
    event.name = std::move(name);
    event.properties = std::move(properties);
    event.time = time;
    return event;
}

// The delivery against a local endpoint, on a clock the test moves by hand and
// with the jitter pinned to its low end, so each pause is exactly half its step.
class AnalyticsDeliveryTest : public testing::Test {
protected:
    AnalyticsDeliveryTest() {
        // With the jitter at its low end, these steps of 1 s and 2 s give pauses of 500 ms and
        // 1000 ms, the figures the tests below expect.
        options.backoff.base = 1s;
        options.backoff.cap = 60s;
        // Unlike the pauses, these limits run in real time, because the transport does real
        // network work.
        options.connectTimeout = 2s;
        options.totalTimeout = 5s;
    }

    // Whatever went wrong on the way, the token stays out of the log.
    void TearDown() override {
        for (const auto& message : log.Messages()) EXPECT_EQ(message.find(kToken), std::string::npos) << message;
    }

    // Builds a delivery over the fixture's journal and restores what an earlier one left there, so
    // a second call within a test stands for a restart of the game. Change the options before
    // calling this.
    std::unique_ptr<wg::AnalyticsDelivery> Delivery() {
        auto delivery = std::make_unique<wg::AnalyticsDelivery>(journal, transport, options, [] { return 0.0; });
        delivery->Restore();
        return delivery;
    }

    // Takes the server as a parameter so that a test can point the same delivery at a different
    // endpoint from one pump to the next.
    wg::AnalyticsDeployment Deployment(const LocalHttpServer& at) const {
        return {"wastelandclient01", kToken, at.Url(), "TapTap", "1.2.0"};
    }

    // A returned time says when the next attempt is due; nullopt says nothing is left to send.
    std::optional<Clock::time_point> Pump(wg::AnalyticsDelivery& delivery, Clock::time_point now) {
        return delivery.Pump(now, Deployment(server), "device-1");
    }

    eng::test::TempDirectory dir;
    // Must stay below dir: members are initialised in the order they are declared, and this path
    // is built from that directory.
    std::string journal = dir.File("AnalyticsEvents.jsonl");
    eng::LogCapture log;
    LocalHttpServer server;
    wg::CurlTransport transport;
    wg::AnalyticsDeliveryOptions options;
    // The tests add durations to this point and compare the sums, so its own value has no bearing
    // on them.
    const Clock::time_point t0{};
};

TEST_F(AnalyticsDeliveryTest, SendsEventsOldestFirstWithWhoAndWhereTheyCameFrom) {
    auto delivery = Delivery();
    // Both events fit in one batch, which is why a single pump and a single post are expected for
    // the two.
    delivery->Accept({Event("#killboss", "null", 1700000001),
                      Event("#addskill", R"({"#skillid":"12","#battletime":95})", 1700000002)});

    EXPECT_EQ(Pump(*delivery, t0), std::nullopt);

    const auto posts = server.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].authorization, std::string("Bearer ") + kToken);
    EXPECT_EQ(posts[0].clientId, "wastelandclient01");
    const auto events = server.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(server.EventField("name"), (std::vector<std::string>{"#killboss", "#addskill"}));
    // Properties travel as a string that holds JSON, not as a nested object, so this comparison
    // also fixes the order of the keys.
    EXPECT_EQ(server.EventField("properties"),
              (std::vector<std::string>{"null", R"({"#skillid":"12","#battletime":95})"}));
    EXPECT_EQ(events[0].at("time"), 1700000001);
    EXPECT_EQ(events[1].at("userId"), "device-1");
    EXPECT_EQ(events[1].at("channel"), "TapTap");
    EXPECT_EQ(events[1].at("gameVersion"), "1.2.0");
    EXPECT_NE(events[0].at("eventId"), events[1].at("eventId"));
    // An accepted batch has to leave the journal as well, or the next run would send it again.
    EXPECT_TRUE(wgtest::JournalNames(journal).empty());
}

TEST_F(AnalyticsDeliveryTest, BacklogGoesOutInBatchesEachEventOnceInOrder) {
    // Five events in batches of at most two go out as 2, 2 and 1, hence the three posts below.
    options.maxBatchEvents = 2;
    auto delivery = Delivery();
    delivery->Accept({Event("a"), Event("b"), Event("c"), Event("d"), Event("e")});

    // The clock jumps to whatever time the delivery names, and the loop ends once it names none.
    auto due = Pump(*delivery, t0);
    while (due) due = Pump(*delivery, *due);

    EXPECT_EQ(server.Posts().size(), 3u);
    EXPECT_EQ(server.EventField("name"), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    auto ids = server.EventField("eventId");
    // std::unique compares neighbours only, so equal ids have to be brought together first; an
    // unchanged end then means there were no duplicates.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

TEST_F(AnalyticsDeliveryTest, ServerErrorsAreRetriedAfterGrowingPausesUntilAccepted) {
    // Two scripted failures; the third request gets the server's ordinary reply, which counts as
    // accepted.
    server.Script({{500}, {500}});
    auto delivery = Delivery();
    delivery->Accept({Event("#watchad", R"({"#desc":"加速"})")});

    const auto first = Pump(*delivery, t0);
    ASSERT_EQ(first, t0 + 500ms);
    // One millisecond early, the pump hands back the same due time and sends nothing, which the
    // count of three ids below confirms.
    EXPECT_EQ(Pump(*delivery, t0 + 499ms), first) << "no attempt before it is due";
    const auto second = Pump(*delivery, *first);
    // The second failure doubles the step to 2 s, half of which is 1000 ms. It counts from the
    // time given to the failing pump, so the third attempt falls 1500 ms after t0.
    ASSERT_EQ(second, *first + 1000ms);
    EXPECT_EQ(Pump(*delivery, *second), std::nullopt);

    const auto ids = server.EventField("eventId");
    ASSERT_EQ(ids.size(), 3u) << "three attempts, no more";
    EXPECT_TRUE(ids[0] == ids[1] && ids[1] == ids[2]) << "a retry carries the same event id";
    EXPECT_TRUE(wgtest::JournalNames(journal).empty());
}

TEST_F(AnalyticsDeliveryTest, TooManyRequestsWaitsAsLongAsTheServiceAsks) {
    // The reply asks for 30 seconds, which overrides the 500 ms that a first failure would
    // otherwise cost.
    server.Script({{429, "30"}});
    auto delivery = Delivery();
    delivery->Accept({Event("#sharefriend")});

    EXPECT_EQ(Pump(*delivery, t0), t0 + 30s);
    // The due time itself is already late enough for an attempt.
    EXPECT_EQ(Pump(*delivery, t0 + 30s), std::nullopt);
    EXPECT_EQ(server.Posts().size(), 2u);
}

TEST_F(AnalyticsDeliveryTest, ReplyPastTheTimeOutKeepsTheEventsForLater) {
    // Shortened because this wait is real: the server takes the request and holds back its reply
    // until the transport gives up.
    options.totalTimeout = 200ms;
    server.Script({ServerReply::Held()});
    auto delivery = Delivery();
    delivery->Accept({Event("#killboss")});

    EXPECT_EQ(Pump(*delivery, t0), t0 + 500ms);

    // The request did arrive, yet the event stays in the journal because no reply confirmed it. A
    // later attempt may therefore repeat an event the server already has.
    EXPECT_EQ(server.Posts().size(), 1u);
    EXPECT_EQ(wgtest::JournalNames(journal), std::vector<std::string>{"#killboss"});
}

TEST_F(AnalyticsDeliveryTest, StoppedServerKeepsTheEventsUntilAServerAnswers) {
    server.Stop();
    auto delivery = Delivery();
    delivery->Accept({Event("a"), Event("b")});

    const auto due = Pump(*delivery, t0);
    ASSERT_EQ(due, t0 + 500ms);
    EXPECT_EQ(wgtest::JournalNames(journal), (std::vector<std::string>{"a", "b"}));

    LocalHttpServer other;
    // The waiting events are not tied to the address that failed, as the deployment is given anew
    // with each pump. The pause still applies, so the time passed is the due one.
    EXPECT_EQ(delivery->Pump(*due, Deployment(other), "device-1"), std::nullopt);
    EXPECT_EQ(other.EventField("name"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(AnalyticsDeliveryTest, NextRunSendsWhatTheLastLeftWithTheSameIds) {
    server.Script({{503}});
    {
        // The inner scope destroys this delivery before the next is built, leaving the journal
        // file as the sole carrier of the two events.
        auto delivery = Delivery();
        delivery->Accept({Event("a"), Event("b")});
        ASSERT_NE(Pump(*delivery, t0), std::nullopt);
    }

    auto restarted = Delivery();
    // Sends at t0 even though the first delivery had asked for a later time: the pause is not
    // carried over a restart.
    EXPECT_EQ(Pump(*restarted, t0), std::nullopt);

    const auto events = server.Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(server.EventField("name"), (std::vector<std::string>{"a", "b", "a", "b"}));
    // The names arrive as a, b, a, b, so entries 0 and 2 are one event sent twice, as are 1 and 3.
    EXPECT_EQ(events[0].at("eventId"), events[2].at("eventId"));
    EXPECT_EQ(events[1].at("eventId"), events[3].at("eventId"));
    EXPECT_TRUE(wgtest::JournalNames(journal).empty());
}

TEST_F(AnalyticsDeliveryTest, RefusedBatchIsDroppedAndTheRestStillGoes) {
    // With one event per batch the refusal hits the first event alone; in a shared batch the
    // second would be dropped with it.
    options.maxBatchEvents = 1;
    server.Script({{400}});
    auto delivery = Delivery();
    delivery->Accept({Event("refused"), Event("kept")});

    // A refusal costs no pause, so the due time is the very time passed in.
    EXPECT_EQ(Pump(*delivery, t0), t0) << "the next batch is due at once";
    EXPECT_EQ(Pump(*delivery, t0), std::nullopt);

    EXPECT_EQ(server.EventField("name"), (std::vector<std::string>{"refused", "kept"}));
    EXPECT_TRUE(wgtest::JournalNames(journal).empty());
    EXPECT_TRUE(log.Contains("HTTP 400"));
}

TEST_F(AnalyticsDeliveryTest, QueueBeyondItsBoundDropsTheOldestEvents) {
    options.maxQueuedEvents = 3;
    auto delivery = Delivery();
    delivery->Accept({Event("1"), Event("2")});
    delivery->Accept({Event("3"), Event("4"), Event("5")});

    // The bound of 3 is already enforced on acceptance, so the file has lost "1" and "2" before
    // anything is pumped.
    EXPECT_EQ(wgtest::JournalNames(journal), (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_EQ(Pump(*delivery, t0), std::nullopt);
    EXPECT_EQ(server.EventField("name"), (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_TRUE(log.Contains("统计事件积压过多"));
}

TEST_F(AnalyticsDeliveryTest, JournalBeyondItsByteBoundDropsTheOldestEvents) {
    options.maxJournalBytes = 4000;
    options.maxEventBytes = 1000;
    auto delivery = Delivery();
    // Makes 812 bytes of properties per event. Five of them alone come to 4060 bytes, so no more
    // than four events fit in the 4000 byte journal.
    const std::string properties = R"({"#desc":")" + std::string(800, 'x') + R"("})";
    for (int i = 0; i < 20; ++i) delivery->Accept({Event(std::to_string(i), properties)});

    EXPECT_LE(std::filesystem::file_size(journal), options.maxJournalBytes);
    const auto names = wgtest::JournalNames(journal);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "19") << "the newest event is kept";
    EXPECT_LT(names.size(), 20u);
    EXPECT_TRUE(log.Contains("统计事件积压过多"));
}

TEST_F(AnalyticsDeliveryTest, EventsWhoseAppendFailedAreInTheRewrittenJournal) {
    auto delivery = Delivery();
    // Appends through the link meet a full device; the rewrite replaces the link.
    std::filesystem::create_symlink("/dev/full", journal);

    delivery->Accept({Event("#killboss")});

    EXPECT_EQ(wgtest::JournalNames(journal), std::vector<std::string>{"#killboss"});
}

TEST_F(AnalyticsDeliveryTest, BacklogOfAnEarlierRunBeyondTheBoundKeepsItsNewestEvents) {
    {
        auto delivery = Delivery();
        delivery->Accept({Event("1"), Event("2"), Event("3"), Event("4"), Event("5")});
    }
    // Lowered between the two runs, so the second meets a journal longer than it may keep.
    options.maxQueuedEvents = 3;

    auto restarted = Delivery();

    // The restore trims the file too, not just the queue in memory; nothing has been accepted or
    // pumped in this run yet.
    EXPECT_EQ(wgtest::JournalNames(journal), (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_EQ(restarted->pending().size(), 3u);
}

}  // namespace
