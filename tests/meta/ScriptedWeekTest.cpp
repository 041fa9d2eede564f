#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleManager.h"
#include "meta/CommonDataManager.h"
#include "meta/ExchangeCodeManager.h"
#include "meta/HeroManager.h"
#include "meta/InventoryManager.h"
#include "meta/LevelManager.h"
#include "meta/PropManager.h"
#include "meta/RoomActConfig.h"
#include "platform/ads/AdsFixture.h"
#include "platform/share/PlatformShareManager.h"
#include "support/FakeBattleWorld.h"
#include "support/GameTest.h"
#include "support/RecordingPanelOpener.h"
#include "support/ScopedFakeWallClock.h"

namespace {

using wg::CurrencyType;

// A player's first week on the shipped content, one launch a day: each day
// starts a fresh process on the save files the previous day left behind.
class ScriptedWeekTest : public test::GameTest {
protected:
    // A new process on the same save files, with every config record loaded.
    void Launch(const eng::DateTime& localNow) {
        clock_->SetNowLocal(localNow);
        runtime_.reset();
        runtime_ = MakeRuntime();
        StartGameWithShippedConfig();
    }

    // Ends a run on level 1 with hero 1 that took these coins and fragments.
    void PlayBattle(int coins, int fragments, int seconds) {
        auto& battle = *wg::BattleManager::Instance();
        battle.SetBattleWorld(&world_);
        battle.SetBattleLevelId("1");
        battle.SetBattleHeroId("1");
        battle.PrestartBattle();
        battle.StartBattle();
        runtime().time().SetTimeScale(1.01f / runtime().options().fixedDeltaTime);
        Frames(seconds);
        runtime().time().SetTimeScale(1.0f);
        battle.AddCoin(coins);
        for (int i = 0; i < fragments; ++i) battle.AddHeroFragment();
        battle.EndBattle();
        battle.SetBattleWorld(nullptr);
        Frames(1);
    }

    // A rewarded video watched to its reward, paying the daily free claim of
    // `count` fragments as the claim panel does.
    void WatchAdForFragments(int count) {
        auto network = std::make_shared<test::ScriptedRewardVideoNetwork>();
        wg::AdsManager::CreateIns(network, test::SampleAdIds());
        Frames(1);
        network->ScriptShow(test::ShowAnswer::Rewarded());
        wg::UILimit_UIData offer;
        offer.currencyCount = {CurrencyType::Fragment, count};
        wg::AdsManager::Instance()->ShowRewardVideo("", [offer](bool rewarded, int) {
            if (rewarded) wg::InventoryManager::Instance()->ClaimFreeCurrency(offer);
        });
        Frames(3);
    }

    int Coins() { return wg::InventoryManager::Instance()->GetCurrencyCount(CurrencyType::Coin); }
    int Fragments() { return wg::InventoryManager::Instance()->GetCurrencyCount(CurrencyType::Fragment); }
    int Dice() { return wg::InventoryManager::Instance()->GetCurrencyCount(CurrencyType::RandomCoupon); }
    int Battles() { return wg::CommonDataManager::Instance()->GetCommonData().battleCount; }

    testsupport::ScopedFakeWallClock clock_{0, 8 * 3600};
    test::CallLog log_;
    test::FakeBattleWorld world_{log_};
    test::RecordingPanelOpener panels_;
};

TEST_F(ScriptedWeekTest, BalancesStatesAndCountersHoldAcrossAWeekOfLaunches) {
    // Monday: a new account gets the starting grant once, plays twice, shares.
    Launch({2026, 12, 21, 10, 0, 0});
    ASSERT_EQ(Coins(), 800);
    ASSERT_EQ(Fragments(), 10);
    ASSERT_EQ(Dice(), 5);
    PlayBattle(120, 2, 30);
    PlayBattle(80, 1, 45);
    wg::PlatformShareManager::Instance()->ShareMsgByTemplateId("", {}, {}, {});
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(Fragments(), 13);
    EXPECT_EQ(Battles(), 2);
    EXPECT_EQ(wg::LevelManager::Instance()->GetLevelItemStoreData("1").maxLifeTime, 45);

    // Tuesday: nothing granted again; a prop is bought; shares restarted at midnight.
    Launch({2026, 12, 22, 9, 0, 0});
    EXPECT_EQ(Coins(), 1000) << "the starting grant is paid once";
    EXPECT_EQ(Battles(), 2);
    EXPECT_EQ(wg::PlatformShareManager::Instance()->TodayShareCount(), 0);
    auto& props = *wg::PropManager::Instance();
    const int price = props.GetPropUpgradeCost("1");
    ASSERT_GT(price, 0);
    ASSERT_TRUE(props.BuyUpgrade("1"));
    WatchAdForFragments(5);
    EXPECT_EQ(Coins(), 1000 - price);
    EXPECT_EQ(Fragments(), 18);
    EXPECT_EQ(wg::CommonDataManager::Instance()->GetShareCount(CurrencyType::Fragment), 1) << "one free claim today";

    // Wednesday: an exchange code pays once, a hidden hero is found.
    Launch({2026, 12, 23, 20, 0, 0});
    EXPECT_EQ(Coins(), 1000 - price) << "the purchase survived the restart";
    EXPECT_EQ(Fragments(), 18);
    EXPECT_EQ(wg::CommonDataManager::Instance()->GetShareCount(CurrencyType::Fragment), 0) << "a new game day";
    EXPECT_EQ(wg::PropManager::Instance()->GetTotalUseCoin(), price);
    const int beforeCode = Coins();
    auto& codes = *wg::ExchangeCodeManager::Instance();
    EXPECT_TRUE(codes.Redeem(" huangyuan "));
    Frames(1);
    const int codeReward = Coins() - beforeCode;
    EXPECT_GT(codeReward, 0);
    EXPECT_TRUE(codes.Redeem("BAIGE"));
    Frames(1);

    // Thursday: the used code is refused; the found hero stays found.
    Launch({2026, 12, 24, 7, 0, 0});
    EXPECT_FALSE(wg::ExchangeCodeManager::Instance()->Redeem("HUANGYUAN"));
    EXPECT_EQ(Coins(), beforeCode + codeReward);
    const std::string hidden = wg::ConfigManager::Instance()->Single<wg::RoomActConfig>()->hideHeroId;
    EXPECT_EQ(wg::HeroManager::Instance()->GetHeroData(hidden).state, wg::HeroState::NeedUnlock);

    // Sunday: a long battle survives 25 minutes and opens the next step.
    Launch({2026, 12, 27, 12, 0, 0});
    PlayBattle(500, 3, wg::LevelManager::UnlockNextLvTime);
    EXPECT_TRUE(wg::LevelManager::Instance()->IsUnlock("3")) << "step 2 Normal";
    EXPECT_FALSE(wg::LevelManager::Instance()->IsUnlock("2")) << "Hard of step 1 needs 30 minutes";
    Launch({2026, 12, 27, 12, 30, 0});
    EXPECT_EQ(Coins(), beforeCode + codeReward + 500);
    EXPECT_EQ(Fragments(), 21);
    EXPECT_EQ(Battles(), 3);
    EXPECT_TRUE(wg::LevelManager::Instance()->IsUnlock("3"));
}

}  // namespace
