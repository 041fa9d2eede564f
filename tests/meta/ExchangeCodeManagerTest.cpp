/*
 * Checks redeeming a typed code from the raw text to the reward, the message shown and the saved
 * list of used codes. Launch starts the game and feeds it a small set of configs, Redeem does the
 * work, and a recording panel opener captures what the player would see. Tests that need earlier
 * progress write the save files before Launch. A code that is found in the config counts as used
 * even when it pays nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/ExchangeCodeManager.h"
#include "meta/ExchangeCodeText.h"
#include "meta/HeroManager.h"
#include "meta/InventoryManager.h"
#include "meta/OfferPanelData.h"
#include "meta/RoomActConfig.h"
#include "support/CaseName.h"
#include "support/GameTest.h"
#include "support/RecordingPanelOpener.h"

namespace {

using ::test::PrintTo;
using wg::CurrencyType;
using wg::ExchangeCodeManager;

class ExchangeCodeManagerTest : public test::GameTest {
protected:
    // "HUANGYUAN" pays 1000 coins, "BAIGE" the hidden hero "4".
    void Launch(bool restart = false) {
        StartOrRestartGame(restart);
        DispatchConfig("CurrencyConfig", R"({"coinName":"金币"})");
        DispatchConfig("RoomActConfig", R"({"hideHeroId":"4"})");
        DispatchConfig(
            "ExchangeCodeConfig",
            R"({"codeList":[{"code":"HUANGYUAN","rewardType":1,"rewardCurrencyCount":{"type":1,"count":1000}},)"
            R"({"code":"BAIGE","rewardType":2},{"code":"ODD","rewardType":5}]})");
        // Comes after the three configs are dispatched, so they are in place when loading is
        // declared finished.
        FinishConfigLoading();
    }
    // Call this before Launch, so the hero's state is already on disk when the game starts.
    void WriteHiddenHeroState(int state) {
        eng::test::WriteText(DataFile("HeroData"),
                             R"({"dataList":[{"id":"4","state":)" + std::to_string(state) + "}]}");
    }
    ExchangeCodeManager& codes() { return *ExchangeCodeManager::Instance(); }
    int coins() { return wg::InventoryManager::Instance()->GetCurrencyCount(CurrencyType::Coin); }

    test::RecordingPanelOpener panels;
};

struct TypedCase {
    const char* name;
    std::string typed;
    bool redeems;
};

class ExchangeCodeTypedTest : public ExchangeCodeManagerTest, public ::testing::WithParamInterface<TypedCase> {};

// Each row starts a new game, so the coin total is either the full reward of 1000 or 0, and
// exactly one message appears in both outcomes.
TEST_P(ExchangeCodeTypedTest, TypedTextIsTrimmedAndUpperCasedBeforeTheLookup) {
    Launch();
    const bool closes = codes().Redeem(GetParam().typed);
    EXPECT_EQ(closes, GetParam().redeems);
    EXPECT_EQ(coins(), GetParam().redeems ? 1000 : 0);
    EXPECT_EQ(panels.MessageTexts(), std::vector<std::string>{GetParam().redeems ? "获得金币x1000" : "兑换码不存在"});
}

// Trimming covers the ideographic space (E3 80 80) and the no-break space (C2 A0) as well as ASCII
// blanks, but only at the ends, so "HUANG YUAN" stays unknown. The embedded NUL row passes its
// length of 11 explicitly: a comparison that stopped at the NUL would see "HUANGYUAN" and pay out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeCodeTypedTest,
    ::testing::Values(TypedCase{"Exact", "HUANGYUAN", true}, TypedCase{"LowerCaseWithSpaces", "  huangYuan \t", true},
                      TypedCase{"IdeographicAndNoBreakSpaces", "\xE3\x80\x80huangyuan\xC2\xA0\r\n", true},
                      TypedCase{"InnerSpace", "HUANG YUAN", false}, TypedCase{"Unknown", "NOSUCHCODE", false},
                      TypedCase{"ChineseText", "荒原守卫", false},
                      TypedCase{"EmbeddedNul", std::string("HUANGYUAN\0X", 11), false},
                      TypedCase{"InvalidUtf8AndControlBytes", "\xFF\xFE\x01%s%n../../etc", false},
                      TypedCase{"VeryLong", std::string(1 << 20, 'a'), false}),
    test::kCaseName);

TEST_F(ExchangeCodeManagerTest, BlankInputDoesNothing) {
    Launch();
    EXPECT_FALSE(codes().Redeem(" \t\xE3\x80\x80 "));
    // Blank text opens no panel at all, not even the message for an unknown code.
    EXPECT_TRUE(panels.opened.empty());
    EXPECT_TRUE(codes().storeData().usedCodeList.empty());
}

TEST_F(ExchangeCodeManagerTest, ACodeRedeemsOncePerAccountAcrossRestarts) {
    Launch();
    EXPECT_TRUE(codes().Redeem("huangyuan"));
    EXPECT_FALSE(codes().Redeem("HUANGYUAN"));
    // Gives the used list a frame to reach the disk before the restart reads it back.
    Frames(1);
    Launch(/*restart=*/true);
    EXPECT_FALSE(codes().Redeem(" HuangYuan"));
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(panels.MessageTexts(), (std::vector<std::string>{"获得金币x1000", "兑换码使用过了", "兑换码使用过了"}));
    // The code is stored once and in its normalized form, which is why every spelling of it is
    // refused later.
    EXPECT_EQ(ReadDataFile("ExchangeCodeData"), R"({"usedCodeList":["HUANGYUAN"]})");
}

struct HiddenHeroCase {
    const char* name;
    // The number as stored in the save file. With 0 and 1 the hero is not yet owned and the panel
    // opens, while 2 and 3 count as owned.
    int heroState;
    bool opensThePanel;
};

class HiddenHeroCodeTest : public ExchangeCodeManagerTest, public ::testing::WithParamInterface<HiddenHeroCase> {};

TEST_P(HiddenHeroCodeTest, FindsAndShowsAHeroNotYetOwnedAndIsUsedUpEitherWay) {
    WriteHiddenHeroState(GetParam().heroState);
    Launch();
    std::vector<std::string> found;
    eng::Subscription listening = codes().OnFindHero().Subscribe([&](const std::string& id) { found.push_back(id); });
    EXPECT_EQ(codes().Redeem("baige"), GetParam().opensThePanel);
    // Ended here so that the second Redeem below cannot add to the list through this handler.
    listening.End();
    if (GetParam().opensThePanel) {
        EXPECT_EQ(found, std::vector<std::string>{"4"});
        const auto* heroId = panels.LastData<std::string>(wg::kHideHeroPanel);
        ASSERT_NE(heroId, nullptr);
        EXPECT_EQ(*heroId, "4");
    } else {
        EXPECT_TRUE(found.empty());
        EXPECT_EQ(panels.MessageTexts(), std::vector<std::string>{"兑换失败，英雄已拥有"});
    }
    EXPECT_TRUE(codes().HasUsedCode("BAIGE"));
    // Emptied so that the next check sees only the message of the second attempt.
    panels.opened.clear();
    codes().Redeem("BAIGE");
    EXPECT_EQ(panels.MessageTexts(), std::vector<std::string>{"兑换码使用过了"});
}

INSTANTIATE_TEST_SUITE_P(Cases, HiddenHeroCodeTest,
                         ::testing::Values(HiddenHeroCase{"UnFind", 0, true}, HiddenHeroCase{"NeedUnlock", 1, true},
                                           HiddenHeroCase{"Unlock", 2, false}, HiddenHeroCase{"WakeUp", 3, false}),
                         test::kCaseName);

TEST_F(ExchangeCodeManagerTest, HiddenHeroCodeMakesTheHeroFoundForTheAccount) {
    StartGameWithShippedConfig();
    const std::string hidden = wg::ConfigManager::Instance()->Single<wg::RoomActConfig>()->hideHeroId;
    // The starting state is asserted first, so the NeedUnlock seen afterwards must come from
    // redeeming the code.
    ASSERT_EQ(wg::HeroManager::Instance()->GetHeroData(hidden).state, wg::HeroState::UnFind);
    EXPECT_TRUE(codes().Redeem("BAIGE"));
    EXPECT_EQ(wg::HeroManager::Instance()->GetHeroData(hidden).state, wg::HeroState::NeedUnlock);
}

TEST_F(ExchangeCodeManagerTest, UnknownRewardKindIsUsedUpAndPaysNothing) {
    Launch();
    // Reward type 5 has no payout, so Redeem returns false and shows no message, yet the code is
    // still recorded as used.
    EXPECT_FALSE(codes().Redeem("odd"));
    EXPECT_TRUE(codes().HasUsedCode("ODD"));
    EXPECT_TRUE(panels.opened.empty());
}

TEST_F(ExchangeCodeManagerTest, HostileUsedListLoadsAndStillRefusesItsCodes) {
    // The list holds a duplicate, a number among the strings and a 100000-character entry. None of
    // these may make the valid entry be forgotten, or the code would pay again.
    eng::test::WriteText(DataFile("ExchangeCodeData"),
                         R"({"usedCodeList":["HUANGYUAN","HUANGYUAN",7,")" + std::string(100000, 'Z') + R"("]})");
    eng::LogCapture quiet;
    Launch();
    EXPECT_FALSE(codes().Redeem("huangyuan"));
    EXPECT_EQ(panels.MessageTexts(), std::vector<std::string>{"兑换码使用过了"});
    EXPECT_EQ(coins(), 0);
}

TEST(ExchangeCodeText, UpperCasesOnlyAsciiLetters) {
    // Bytes outside a to z pass through unchanged, which keeps multi-byte UTF-8 characters intact.
    EXPECT_EQ(wg::ExchangeCodeText::ToUpperAscii("abz09-é荒"), "ABZ09-é荒");
}

}  // namespace
