/*
 * Tests the ad facade that callers use: which placement a show or load asks for, and when a view
 * counts as watched. Requests pass through the facade to a scripted network, and frames bring its
 * answers back. The fixture writes the watched event into the same record as the callers' answers,
 * so one string shows both what happened and in which order.
 */
#include "platform/ads/AdsManager.h"

#include <gtest/gtest.h>

#include "framework/ThreadUtil.h"
#include "platform/ads/AdsFixture.h"
#include "support/CaseName.h"

namespace {

using test::LoadAnswer;
using ::test::PrintTo;
using test::ShowAnswer;

class AdsManagerTest : public test::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The base SetUp creates the manager first; only then is the event subscribed to.
        listening_ = wg::AdsManager::OnRewardVideoWatched().Subscribe([this] { answers_.Add("watched"); });
    }

    eng::Subscription listening_;
};

TEST_F(AdsManagerTest, ShowWithoutAPlacementShowsTheLobbyPlacement) {
    manager().ShowRewardVideo("", nullptr);
    ASSERT_EQ(network().loadRequests().size(), 1u);
    EXPECT_EQ(network().loadRequests().front().codeId, "900000001");
}

TEST_F(AdsManagerTest, ShowOfAPlacementUsesItsCodeId) {
    manager().ShowRewardVideo(manager().adIds().battleRewardVideoId, nullptr);
    ASSERT_EQ(network().loadRequests().size(), 1u);
    EXPECT_EQ(network().loadRequests().front().codeId, "900000002");
}

// Without a load answer the network's default applies, which is a successful load.
struct ViewCase {
    const char* name;
    std::optional<LoadAnswer> load;
    ShowAnswer show;
    const char* heard;
    friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }
};

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test.
class AdsManagerView : public AdsManagerTest, public testing::WithParamInterface<ViewCase> {};

TEST_P(AdsManagerView, CountsOnlyRewardedViewsAndBeforeTheCallerHearsOfThem) {
    if (GetParam().load) network().ScriptLoad(*GetParam().load);
    network().ScriptShow(GetParam().show);
    manager().ShowRewardVideo("", Answer("caller"));
    // The first frame delivers the load and starts the show, the second delivers how the show
    // ended.
    Frames(2);
    EXPECT_EQ(answers(), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    AdsManager, AdsManagerView,
    testing::Values(ViewCase{"Rewarded", std::nullopt, ShowAnswer::Rewarded(), "watched caller=true/0"},
                    ViewCase{"ClosedEarly", std::nullopt, ShowAnswer::ClosedBeforeVerify(), "caller=false/0"},
                    ViewCase{"VideoError", std::nullopt, ShowAnswer::VideoError(), "caller=false/0"},
                    ViewCase{"LoadFailed", LoadAnswer::Error(20001), ShowAnswer::Rewarded(), "caller=false/20001"}),
    test::kCaseName);

TEST_F(AdsManagerTest, TurnedAwayShowIsNotCounted) {
    network().ScriptShow(ShowAnswer::Rewarded().Held());
    manager().ShowRewardVideo("", Answer("first"));
    Frames(1);
    manager().ShowRewardVideo("", Answer("second"));
    // The second show was answered while the first ad was still held on screen, so the single
    // "watched" belongs to the first caller.
    network().ReleaseHeld();
    Frames(1);
    EXPECT_EQ(answers(), "second=false/0 watched first=true/0");
}

TEST_F(AdsManagerTest, LoadIsForwardedWithItsCodeId) {
    manager().LoadRewardVideo("900000002", Answer("load"));
    Frames(1);
    ASSERT_EQ(network().loadRequests().size(), 1u);
    EXPECT_EQ(network().loadRequests().front().codeId, "900000002");
    EXPECT_EQ(answers(), "load=true/0");
}

TEST_F(AdsManagerTest, StartUpStartsTheNetworkAndLogsItsAnswer) {
    EXPECT_TRUE(wg::ThreadUtil::IsInstance());
    EXPECT_TRUE(log_.Contains("SDK 初始化 true  mes: scripted"));
}

}  // namespace
