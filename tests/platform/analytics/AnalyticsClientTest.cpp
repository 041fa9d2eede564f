/*
 * Tests the client that writes tracked events to a journal and posts them to a service once the
 * player has agreed. Delivery runs on a thread of its own against a local HTTP server, so the
 * tests wait for the server or destroy the client before they look at results. What has not been
 * delivered stays in the journal, and a later client on the same file sends it.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "platform_desktop/CurlTransport.h"
#include "support/AnalyticsJournalNames.h"
#include "support/LocalHttpServer.h"
#include "support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;
using wgtest::LocalHttpServer;
using wgtest::ServerReply;

class AnalyticsClientTest : public testing::Test {
protected:
    // Clients made here share one journal path, so a second client in a test takes up what the
    // first one left.
    std::unique_ptr<wg::AnalyticsClient> Client(wg::AnalyticsDeliveryOptions options = {}) {
        auto client = std::make_unique<wg::AnalyticsClient>(journal, std::make_unique<wg::CurlTransport>(), options);
        client->Configure(
            {"wastelandclient01", "T0kenT0kenT0kenT0kenT0kenT0kenT0kenT0ken", server.Url(), "TapTap", "1.2.0"});
        client->SetUserId("device-1");
        return client;
    }

    // Must stay above the journal, whose initializer asks this directory for its path.
    eng::test::TempDirectory dir;
    std::string journal = dir.File("AnalyticsEvents.jsonl");
    const eng::LogCapture log;
    LocalHttpServer server;
};

TEST_F(AnalyticsClientTest, TrackedEventsReachTheServiceInOrderOnceThePlayerAgreed) {
    auto client = Client();
    client->SetConsent(true);

    client->Track("#killboss", "null");
    client->Track("#addskill", R"({"#skillid":"12","#battletime":95})");
    client->Track("#watchad", R"({"#desc":"加速"})");

    ASSERT_TRUE(server.WaitForEvents(3));
    EXPECT_EQ(server.EventField("name"), (std::vector<std::string>{"#killboss", "#addskill", "#watchad"}));
}

TEST_F(AnalyticsClientTest, WithoutAgreementEventsStayOnTheDeviceUntilAgreed) {
    {
        auto client = Client();
        client->Track("#killboss", "null");
        client->Track("#sharefriend", R"({"#sharetype":"Friend","#desc":"英雄解锁分享"})");
    }
    // The inner scope has destroyed the first client, so the journal is complete and nothing can
    // still be on its way to the server.
    EXPECT_TRUE(server.Posts().empty());
    EXPECT_EQ(wgtest::JournalNames(journal), (std::vector<std::string>{"#killboss", "#sharefriend"}));

    auto client = Client();
    client->SetConsent(true);

    ASSERT_TRUE(server.WaitForEvents(2));
    EXPECT_EQ(server.EventField("name"), (std::vector<std::string>{"#killboss", "#sharefriend"}));
}

TEST_F(AnalyticsClientTest, EventBeyondItsByteBoundIsDroppedWhenTracked) {
    auto client = Client();
    // The description alone is 1,048,576 characters long. The small event after it shows that
    // dropping one event does not stop the next.
    client->Track("#huge", R"({"#desc":")" + std::string(1 << 20, 'x') + R"("})");
    client->Track("#killboss", "null");

    // Destroying the client finishes the writing, so the journal can be read without a wait.
    client.reset();

    EXPECT_EQ(wgtest::JournalNames(journal), std::vector<std::string>{"#killboss"});
    EXPECT_TRUE(log.Contains("统计事件过大，已丢弃: #huge"));
}

TEST_F(AnalyticsClientTest, EveryEventTrackedBeforeShutdownIsJournaled) {
    auto client = Client();
    // The first event keeps the delivery thread busy writing while the rest
    // arrive and the client is destroyed.
    client->Track("first", "null");
    std::this_thread::sleep_for(1ms);
    for (int i = 0; i < 50; ++i) client->Track("later", "null");

    client.reset();

    // The first event plus 50 later ones; without consent none of them leaves the journal.
    EXPECT_EQ(wgtest::JournalNames(journal).size(), 51u);
}

TEST_F(AnalyticsClientTest, SlowServiceHoldsUpNeitherTrackingNorShutdown) {
    server.Script({ServerReply::Held()});
    wg::AnalyticsDeliveryOptions options;
    // Far longer than the 30 seconds allowed below, so a shutdown that waited for the transfer
    // would fail the test.
    options.totalTimeout = 120s;
    auto client = Client(options);
    client->SetConsent(true);
    client->Track("first", "null");
    // Makes sure that a transfer is really in progress before the client is destroyed.
    ASSERT_TRUE(server.WaitForPosts(1));

    for (int i = 0; i < 100; ++i) client->Track("later", "null");
    const auto before = std::chrono::steady_clock::now();
    client.reset();
    const auto shutdown = std::chrono::steady_clock::now() - before;

    EXPECT_LT(shutdown, 30s) << "shutdown must not wait for the transfer's time-out";
    const auto names = wgtest::JournalNames(journal);
    // The first event is still there, ahead of the 100 later ones, because its post was never
    // answered.
    ASSERT_EQ(names.size(), 101u);
    EXPECT_EQ(names.front(), "first");
}

}  // namespace
