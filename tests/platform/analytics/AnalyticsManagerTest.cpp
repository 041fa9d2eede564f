/*
 * Follows a game event from the analytics manager to a request at a local HTTP server, and checks
 * the device id and the player's consent that are kept in the settings between launches. The text
 * form of event properties is tested first, without a runtime. The fixture then plays a launch: it
 * builds runtime and settings, adds the managers to the scene and runs frames. Tests that expect a
 * request create the client before the managers and give consent before anything is reported.
 */
#include "platform/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <regex>

#include "app/GameComponents.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "platform/DeploymentSettings.h"
#include "platform/WatchAdChannel.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/AnalyticsEventId.h"
#include "platform/analytics/TapTapManager.h"
#include "platform_desktop/CurlTransport.h"
#include "support/CaseName.h"
#include "support/LocalHttpServer.h"
#include "support/ScopedFakeWallClock.h"
#include "support/TempDirectory.h"
#include "support/TestSupport.h"

namespace {

using ::test::PrintTo;
using wg::AnalyticsEventData;
namespace Id = wg::AnalyticsEventId;
namespace Key = wg::AnalyticsEventKey;

struct PropertiesCase {
    const char* name;
    // No data and an empty list are different inputs: the first is written as null, the second as
    // {}.
    std::optional<AnalyticsEventData> data;
    const char* expected;
};

// Lets GoogleTest show the case's name in place of the raw struct.
void PrintTo(const PropertiesCase& c, std::ostream* out) { *out << c.name; }

class AnalyticsEventProperties : public testing::TestWithParam<PropertiesCase> {};

TEST_P(AnalyticsEventProperties, IsCompactJsonInTheListedOrder) {
    // Compares the exact text, so a space or a changed key order fails as much as a wrong value.
    EXPECT_EQ(wg::AnalyticsPropertiesText(GetParam().data), GetParam().expected);
}

// In the last row "#desc" is given as "a" and later as "b": it stays in front of "#skillid", where
// it first appeared, and takes the value "b". Numbers stay unquoted, as the battle time of 95
// shows, while the skill id is text.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsEventProperties,
    testing::Values(
        PropertiesCase{"KillBossHasNone", std::nullopt, "null"},
        PropertiesCase{"AddSkillKeepsSkillBeforeTime", AnalyticsEventData{{Key::SkillId, "12"}, {Key::BattleTime, 95}},
                       R"({"#skillid":"12","#battletime":95})"},
        PropertiesCase{"WatchAdDescriptionInChinese", AnalyticsEventData{{Key::Desc, "加速"}}, R"({"#desc":"加速"})"},
        PropertiesCase{"ShareTypeBeforeDescription",
                       AnalyticsEventData{{Key::ShareType, "Video"}, {Key::Desc, "结算按钮分享"}},
                       R"({"#sharetype":"Video","#desc":"结算按钮分享"})"},
        PropertiesCase{"EmptyListIsAnEmptyObject", AnalyticsEventData{}, "{}"},
        PropertiesCase{"RepeatedKeyKeepsItsPlaceAndLastValue",
                       AnalyticsEventData{{Key::Desc, "a"}, {Key::SkillId, "1"}, {Key::Desc, "b"}},
                       R"({"#desc":"b","#skillid":"1"})"}),
    test::kCaseName);

// A launch of the game: the runtime, the device settings, the analytics
// client posting to a local endpoint, and the two managers.
class AnalyticsManagerTest : public test::RuntimeTest {
protected:
    // Starts the game again on the same settings directory, so whatever the new launch knows has
    // to come from disk. The old objects are reset first because a plain assignment would build
    // the new one while the old was still alive. The managers go with the old runtime and have to
    // be added again; the log and the server carry on.
    void Launch() {
        settings.reset();
        runtime_.reset();
        runtime_ = std::make_unique<eng::Runtime>();
        settings = std::make_unique<eng::Settings>(dir.path());
    }

    // The deployment text is registered before either manager exists, so it is in place whenever
    // one of them looks for it.
    void StartManagers() {
        runtime().assets().AddVirtual(std::string(wg::kDeploymentSettingsAddress),
                                      eng::json::Dump(eng::json::Json{{"analytics",
                                                                       {{"clientId", "wastelandclient01"},
                                                                        {"clientToken", kToken},
                                                                        {"serverApiUrl", server.Url()},
                                                                        {"channel", "TapTap"},
                                                                        {"gameVersion", "1.2.0"}}}}));
        scene().CreateObject("AnalyticsManager").AddComponent<wg::AnalyticsManager>();
        AddTapTapManager();
    }

    // As the authored start-up object carries it.
    void AddTapTapManager() {
        // The template names its component by type, so the types have to be registered before it
        // is instantiated. Each launch has a new runtime and needs this again.
        wg::RegisterGameComponents(runtime().components());
        const auto authored =
            eng::Template::Decode(R"({"name":"TapTapManager","components":[{"type":"TapTapManager"}]})", "t/taptap");
        eng::Instantiate(*authored, nullptr);
    }

    void TearDown() override {
        // The runtime and settings go before the log is searched, so that messages written while
        // they shut down are checked as well.
        runtime_.reset();
        settings.reset();
        for (const auto& message : log.Messages()) EXPECT_EQ(message.find(kToken), std::string::npos) << message;
    }

    static constexpr char kToken[] = "T0kenT0kenT0kenT0kenT0kenT0kenT0kenT0ken";
    // Declared ahead of the settings, whose initialiser needs its path, and so destroyed after
    // them.
    eng::test::TempDirectory dir;
    eng::LogCapture log;
    // The first launch has its settings from here on, so tests call Launch only to begin a second
    // one.
    std::unique_ptr<eng::Settings> settings = std::make_unique<eng::Settings>(dir.path());
    wgtest::LocalHttpServer server;
};

TEST_F(AnalyticsManagerTest, FirstLaunchCreatesTheDeviceIdAndLaterLaunchesKeepIt) {
    AddTapTapManager();
    Frames(1);
    // Read after a frame has run, with no analytics manager or client present, so the id does not
    // depend on them.
    const std::string first = settings->GetString("CustomGUID", "");

    Launch();
    AddTapTapManager();
    Frames(1);

    // Lower-case hex digits in groups of 8, 4, 4, 4 and 12.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << first;
    EXPECT_EQ(settings->GetString("CustomGUID", ""), first);
    // One message per launch; the capture is not restarted in between.
    EXPECT_EQ(log.Count("Init TapTap Sdk"), 2);
}

TEST_F(AnalyticsManagerTest, ReportsGoOutUnderTheDeviceIdIncludingThoseBeforeTheServiceStarted) {
    // Holds the wall clock still, so the event's time can be compared exactly.
    const testsupport::ScopedFakeWallClock wallClock(1700000123);
    // Being local to the test, the client is destroyed before TearDown releases the runtime.
    wg::AnalyticsClient client(dir.File("AnalyticsEvents.jsonl"), std::make_unique<wg::CurlTransport>());
    StartManagers();
    wg::AnalyticsManager::Instance()->SetConsent(true);

    // Reported before the first frame, so the event has to be held until sending can begin; the
    // one after the frame takes the ordinary way.
    wg::AnalyticsManager::Instance()->Report(Id::KillBoss);
    Frames(1);
    wg::AnalyticsManager::Instance()->Report(Id::AddSkill,
                                             AnalyticsEventData{{Key::SkillId, "12"}, {Key::BattleTime, 95}});

    // Sending takes real time, so the test waits on the server and not on frames. The two events
    // may share a request or come in two, which is why only the first post is looked at below.
    ASSERT_TRUE(server.WaitForEvents(2));
    const auto events = server.Events();
    EXPECT_EQ(events[0].at("name"), "#killboss");
    EXPECT_EQ(events[0].at("properties"), "null");
    EXPECT_EQ(events[0].at("time"), 1700000123) << "stamped when reported";
    EXPECT_EQ(events[1].at("properties"), R"({"#skillid":"12","#battletime":95})");
    EXPECT_EQ(events[1].at("userId"), settings->GetString("CustomGUID", ""));
    EXPECT_EQ(events[1].at("channel"), "TapTap");
    EXPECT_EQ(server.Posts()[0].authorization, std::string("Bearer ") + kToken);
}

TEST_F(AnalyticsManagerTest, CompletedRewardedVideoIsReportedWithThePlaceThatOfferedIt) {
    wg::AnalyticsClient client(dir.File("AnalyticsEvents.jsonl"), std::make_unique<wg::CurlTransport>());
    StartManagers();
    wg::AnalyticsManager::Instance()->SetConsent(true);
    Frames(1);

    // Nothing calls Report here: the manager listens to this channel itself and turns the text it
    // is given into the event's "#desc".
    wg::WatchAdChannel::OnWatchAd().Invoke("金币不足领取");

    ASSERT_TRUE(server.WaitForEvents(1));
    EXPECT_EQ(server.EventField("name"), std::vector<std::string>{"#watchad"});
    EXPECT_EQ(server.EventField("properties"), std::vector<std::string>{R"({"#desc":"金币不足领取"})"});
}

TEST_F(AnalyticsManagerTest, PlayersAnswerIsRememberedAcrossLaunches) {
    // No client is created, as the answer is kept in the settings and needs no sending.
    StartManagers();
    EXPECT_FALSE(wg::AnalyticsManager::Instance()->HasConsent()) << "not asked yet counts as no";
    wg::AnalyticsManager::Instance()->SetConsent(true);

    Launch();
    StartManagers();

    // Launch has replaced the settings object, so this value was read back from the directory.
    EXPECT_EQ(settings->GetInt("AnalyticsConsent", 0), 1);
    EXPECT_TRUE(wg::AnalyticsManager::Instance()->HasConsent());
}

}  // namespace
