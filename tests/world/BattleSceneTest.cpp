/*
 * Runs whole battles on the shipped content and checks what the scene does at its edges: which
 * panels hold the start, how dropped items are collected, which monster is targeted, how many
 * floating numbers and sparks may show, and what survives a restart. Tests enter a battle through
 * the fixture, act on the scene, the hero or the battle manager, then step time and look at the
 * scene's children. A RecordingPanelOpener created before EnterBattle() makes the start wait for
 * its panels; without one the run is in play on return. Items and effects need a few frames before
 * they can be found.
 */
#include "world/BattleScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleWorldFixture.h"
#include "battle/BattlePanelNames.h"
#include "collision/QuadTreeColliderBox.h"
#include "entity/BattleItem.h"
#include "entity/Enemy.h"
#include "entity/HpDecNum.h"
#include "framework/AnimEndPutPool.h"
#include "framework/PoolManager.h"
#include "meta/CommonDataManager.h"
#include "meta/LevelManager.h"
#include "support/CaseName.h"
#include "support/RecordingPanelOpener.h"
#include "world/BattleStateHash.h"

namespace {

using test::BattleWorldTest;

// ---- The run start ---------------------------------------------------------

struct StartPanelCase {
    const char* name;
    // Battles recorded before this one starts. 1 and 2 are the two sides of the limit: after one
    // battle the trial still comes, after two the other panel takes its place.
    int battleCount;
    std::string_view panel;
};

class StartPanelTest : public BattleWorldTest, public ::testing::WithParamInterface<StartPanelCase> {};

// The opener has to exist before EnterBattle(), which asks for the panel while it starts the run.
// The full list of paths is compared, so a second panel opened too early would fail the test as
// well.
TEST_P(StartPanelTest, NewAccountsGetTheSuperWeaponTrialFirst) {
    for (int i = 0; i < GetParam().battleCount; ++i) wg::CommonDataManager::Instance()->RecordBattleCount();
    test::RecordingPanelOpener panels;
    EnterBattle();
    EXPECT_EQ(panels.Paths(), std::vector<std::string>{std::string(GetParam().panel)});
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Prepare) << "play waits for the panel";
}

INSTANTIATE_TEST_SUITE_P(Cases, StartPanelTest,
                         ::testing::Values(StartPanelCase{"FirstBattles", 1, wg::kSuperWeaponTestPanel},
                                           StartPanelCase{"LaterBattles", 2, wg::kLoopAdPanel}),
                         test::kCaseName);

// Closing each panel triggers the next step: the trial leads to the boss tip, and only the tip's
// closing starts play. The checks between the two steps catch a run that starts behind the tip.
TEST_F(BattleWorldTest, ALevelNotYetWonShowsTheBossTipAndPlaysWhenItCloses) {
    test::RecordingPanelOpener panels;
    EnterBattle();
    ASSERT_TRUE(panels.SkipLast(wg::kSuperWeaponTestPanel));
    EXPECT_EQ(panels.Paths().back(), wg::kBossTipPanel);
    // The tip is told which level it is for; "1" is the level EnterBattle() uses by default.
    const auto* tip = panels.LastData<wg::BossTipData>(wg::kBossTipPanel);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->levelId, "1");
    EXPECT_FALSE(battle().IsInPlay());
    ASSERT_TRUE(panels.SkipLast(wg::kBossTipPanel));
    EXPECT_TRUE(battle().IsInPlay());
}

TEST_F(BattleWorldTest, ALevelWonBeforePlaysAsSoonAsTheStartPanelCloses) {
    // The win is recorded before entering, since the choice to show the boss tip is made during
    // the start. One recorded path at the end means the tip was not asked for at all.
    wg::LevelManager::Instance()->RecordKillBoss("1");
    test::RecordingPanelOpener panels;
    EnterBattle();
    ASSERT_TRUE(panels.SkipLast(wg::kSuperWeaponTestPanel));
    EXPECT_TRUE(battle().IsInPlay());
    EXPECT_EQ(panels.Paths().size(), 1u);
}

TEST_F(BattleWorldTest, WithoutAnyPanelTheRunStartsAndTheFirstWaveComesFromOffScreen) {
    EnterBattle();
    ASSERT_TRUE(battle().IsInPlay());
    Frames(5);  // the monsters' templates arrive
    ASSERT_FALSE(world().enemyList().empty());
    // They appear just outside the view (half a view is 4.5 by 8 units) and have barely moved.
    for (const auto& handle : world().enemyList()) {
        const wg::Enemy* enemy = handle.Get();
        ASSERT_NE(enemy, nullptr);
        // The closest edge of the view is 4.5 units from its centre; testing against 4.0 leaves
        // half a unit for the steps walked since the monsters appeared.
        EXPECT_GT((enemy->transform().position() - hero().Position()).Length(), 4.0f);
    }
}

// ---- Pickups ---------------------------------------------------------------

TEST_F(BattleWorldTest, ADropOfThreeScattersThreeItemsWithinHalfAUnit) {
    EnterBattle();
    const eng::Vec3 at{3.0f, 2.0f, 0.0f};
    // The third argument is the number of items and the fourth the amount each one carries: this
    // drops three coins of 1, where "1, 5" drops a single coin worth 5.
    world().DropBattleItem(at, "4", 3, 1);
    // The items glide out from the drop point, so their resting places can be measured only once
    // that is over.
    PlaySeconds(0.5f);
    int found = 0;
    std::vector<eng::Vec3> spots;
    for (const auto& child : world().EntityLayer().children()) {
        const wg::BattleItem* item = child->GetComponent<wg::BattleItem>();
        // The layer also holds monsters and other items, so both the component and the id have to
        // match.
        if (item == nullptr || item->itemId != "4") continue;
        ++found;
        const eng::Vec3 p = item->transform().position();
        // The small margin absorbs rounding for an item that lands right on the half-unit circle.
        EXPECT_LE((p - at).Length(), 0.5f + 1e-4f);
        spots.push_back(p);
    }
    EXPECT_EQ(found, 3);
    ASSERT_EQ(spots.size(), 3u);
    EXPECT_FALSE(spots[0] == spots[1] && spots[1] == spots[2]) << "each glides to its own point";
}

TEST_F(BattleWorldTest, AnItemGainedTwiceIsPaidOnce) {
    EnterBattle();
    const int coins = battle().Coin();
    // Six units aside keeps the coin out of the hero's own reach, so the two calls below are what
    // collects it.
    world().DropBattleItem(hero().Position() + eng::Vec3{6.0f, 0.0f, 0.0f}, "4", 1, 5);
    Frames(2);
    wg::BattleItem* coin = nullptr;
    for (const auto& child : world().EntityLayer().children())
        if (auto* item = child->GetComponent<wg::BattleItem>(); item != nullptr && item->itemId == "4") coin = item;
    ASSERT_NE(coin, nullptr);
    world().GainBattleItem(*coin);
    // No frame passes between the calls, so the item is still there the second time and has to
    // remember that it is already taken. Coins are compared as a difference: 5 more, not 10.
    world().GainBattleItem(*coin);
    PlaySeconds(3.0f);
    EXPECT_EQ(battle().Coin() - coins, 5);
}

TEST_F(BattleWorldTest, AFlyingGemFirstBacksAwayThenFliesInAndStopsWhilePaused) {
    EnterBattle();
    const eng::Vec3 start = hero().Position() + eng::Vec3{4.0f, 0.0f, 0.0f};
    world().DropBattleItem(start, "1", 1, 1);
    PlaySeconds(0.5f);  // the scatter is over
    wg::BattleItem* gem = nullptr;
    for (const auto& child : world().EntityLayer().children())
        if (auto* item = child->GetComponent<wg::BattleItem>(); item != nullptr && item->itemId == "1") gem = item;
    ASSERT_NE(gem, nullptr);
    // The item is destroyed on arrival and the raw pointer then dangles; the handle can still be
    // asked whether it is alive.
    const eng::Handle<wg::BattleItem> handle(gem);
    const float d0 = (gem->transform().position() - hero().Position()).Length();
    world().GainBattleItem(*gem);
    // Short enough to catch the item on its way out, before it turns back towards the hero.
    PlaySeconds(0.05f);
    const float d1 = (gem->transform().position() - hero().Position()).Length();
    EXPECT_GT(d1, d0) << "a negative first velocity pushes it away";
    battle().PauseBattle();
    PlaySeconds(0.5f);
    // Exact equality is meant: during a pause neither the item nor the hero may move at all, even
    // over half a second.
    EXPECT_FLOAT_EQ((gem->transform().position() - hero().Position()).Length(), d1) << "frozen in mid-air";
    battle().ResumeBattle();
    PlaySeconds(2.0f);
    EXPECT_FALSE(handle.IsAlive()) << "arrived, paid out and opened";
}

// What reaches a lying item in one collision step: a magnet box (always) and
// the hero's own pickup box (when `heroThere`).
struct CollectCase {
    const char* name;
    const char* itemId;
    bool heroThere;
    // Kept apart from coins because being collected and paying coins differ: the hero takes the
    // meat, it disappears, and the wallet stays as it was.
    bool collected;
    int coins;
};

class CollectTest : public BattleWorldTest, public ::testing::WithParamInterface<CollectCase> {};

// Sets up the item, the magnet and, if asked, the hero at one point during a pause, then resumes
// for a single frame so that all boxes meet in the same collision step. In the case with both
// collectors the coin is reached twice in that step and must still pay 5, not 10.
TEST_P(CollectTest, AMagnetCollectsWhatItMayAndAnItemIsPaidOnce) {
    const CollectCase& c = GetParam();
    EnterBattle();
    // With the monsters gone, no kill can drop further items or change the coins being compared.
    world().RemoveAllEnemy();
    battle().PauseBattle();  // no collision step until both boxes are in place
    // Beyond the hero's own pickup box but inside the view: once the hero's
    // weapon fills the collision tree, it splits over the view and boxes past
    // the view's edge (4.5 units aside) meet nothing.
    world().DropBattleItem(hero().Position() + eng::Vec3{3.5f, 0.0f, 0.0f}, c.itemId, 1, 5);
    PlaySeconds(0.5f);
    wg::BattleItem* item = nullptr;
    for (const auto& child : world().EntityLayer().children())
        if (auto* found = child->GetComponent<wg::BattleItem>(); found != nullptr && found->itemId == c.itemId)
            item = found;
    ASSERT_NE(item, nullptr);
    const eng::Handle<wg::BattleItem> handle(item);
    const eng::Vec3 at = item->transform().position();
    eng::GameObject& magnet = world().EntityLayer().CreateChild("Magnet");
    magnet.transform().SetPosition(at);
    auto& box = magnet.AddComponent<wg::QuadTreeColliderBox>();
    // The layer makes the box count as an item collector, and the tag below tells it apart from
    // the hero's own pickup box. Without that difference the meat could not ignore one and accept
    // the other.
    box.SetColliderLayerEnum(wg::ColliderLayerEnum::PlayerItemCheck);
    box.size = {2.0f, 2.0f};
    box.colliderTag = {"MagnetSkill"};
    if (c.heroThere) hero().SetPosition(at);
    const int coins = battle().Coin();
    battle().ResumeBattle();
    Frames(1);
    // IsDrop() reads true once the item is being collected, so an item left lying is alive with
    // IsDrop() false. Testing the handle first covers an item that is already gone.
    EXPECT_EQ(handle && !handle->IsDrop(), !c.collected);
    PlaySeconds(3.0f);
    EXPECT_EQ(battle().Coin() - coins, c.coins);
    EXPECT_EQ(handle.IsAlive(), !c.collected) << "a collected item is opened and gone";
}

// Shipped coin "4" flies to the hero; roast meat "7" ignores magnets.
INSTANTIATE_TEST_SUITE_P(Cases, CollectTest,
                         ::testing::Values(CollectCase{"MagnetTakesACoin", "4", false, true, 5},
                                           CollectCase{"MagnetAndHeroInOneFramePayOnce", "4", true, true, 5},
                                           CollectCase{"MagnetPassesOverMeat", "7", false, false, 0},
                                           CollectCase{"HeroStillTakesTheMeat", "7", true, true, 0}),
                         test::kCaseName);

// ---- Target queries --------------------------------------------------------

struct NearestCase {
    const char* name;
    // All positions are offsets from the hero, so their lengths are the distances that get
    // compared.
    eng::Vec3 first;
    eng::Vec3 second;
    bool firstDestroyed;
    eng::Vec3 expected;
};

class NearestEnemyTest : public BattleWorldTest, public ::testing::WithParamInterface<NearestCase> {};

// Frames run between the two creations so that the first monster is in the scene before the
// second; the tie cases depend on that order.
TEST_P(NearestEnemyTest, TheNearestLiveMonsterIsTheTargetAndATieGoesToTheFirstCreated) {
    const NearestCase& c = GetParam();
    EnterBattle();
    battle().PauseBattle();  // monsters stand still; the first wave stays farther out
    // The local name hides the fixture's hero(), hence the call through this.
    const eng::Vec3 hero = this->hero().Position();
    world().CreateMonster("1", hero + c.first);
    Frames(2);
    world().CreateMonster("1", hero + c.second);
    Frames(2);
    if (c.firstDestroyed) {
        // The first monster is recognised by its exact position, which works only because the
        // pause keeps it where it was created.
        for (const auto& handle : world().enemyList())
            if (wg::Enemy* enemy = handle.Get(); enemy != nullptr && enemy->transform().position() == hero + c.first)
                eng::Destroy(enemy->gameObject());
        Frames(1);
    }
    const wg::Entity* nearest = world().GetNearestEnemy();
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->transform().position(), hero + c.expected);
}

// The tie cases put both monsters at distance 2, once on opposite sides and once on different
// axes, so neither direction nor axis may decide. In the last case the destroyed monster at 1
// would have beaten the live one at 2.
INSTANTIATE_TEST_SUITE_P(Cases, NearestEnemyTest,
                         ::testing::Values(NearestCase{"CloserWins", {2, 0, 0}, {0, 1.5f, 0}, false, {0, 1.5f, 0}},
                                           NearestCase{
                                               "TieGoesToTheFirstCreated", {2, 0, 0}, {-2, 0, 0}, false, {2, 0, 0}},
                                           NearestCase{"TieAcrossAxes", {0, -2, 0}, {2, 0, 0}, false, {0, -2, 0}},
                                           NearestCase{"DestroyedOneIsSkipped", {1, 0, 0}, {0, 2, 0}, true, {0, 2, 0}}),
                         test::kCaseName);

struct ItemValueCase {
    const char* name;
    const char* itemId;
    int battleTime;
    int value;
};

class ItemValueTest : public BattleWorldTest, public ::testing::WithParamInterface<ItemValueCase> {};

// Needs no battle: the price follows from the config record and the time passed in, and the
// records are loaded by the fixture's set-up.
TEST_P(ItemValueTest, CoinsArePricedByTheBattleTimeOthersByTheirValue) {
    const ItemValueCase& c = GetParam();
    const auto* config = wg::ConfigManager::Instance()->Table<wg::BattleItemConfig>().Get(c.itemId);
    ASSERT_NE(config, nullptr);
    // The latest step already begun sets the coin's price: 299 is still in the first step and
    // gives 1, 300 opens the second and gives 2, and 5000 stays on the last one at 3.
    EXPECT_EQ(wg::BattleItemValue(*config, c.battleTime), c.value);
}

// Shipped coin "4": 1 from second 0, 2 from 300, 3 from 900; bag "5": 5 from 0.
INSTANTIATE_TEST_SUITE_P(Cases, ItemValueTest,
                         ::testing::Values(ItemValueCase{"CoinAtStart", "4", 0, 1},
                                           ItemValueCase{"CoinJustBeforeAStep", "4", 299, 1},
                                           ItemValueCase{"CoinOnAStep", "4", 300, 2},
                                           ItemValueCase{"CoinLate", "4", 5000, 3},
                                           ItemValueCase{"ExperienceByItsValue", "2", 0, 10}),
                         test::kCaseName);

// ---- Floating numbers ------------------------------------------------------

TEST_F(BattleWorldTest, HurtNumbersTakeTheColourOfTheirSizeAndLuckReadsLuckyUp) {
    EnterBattle();
    // The numbers' pool is filled a little after the start, and the next line stops the test if it
    // is not there yet.
    Frames(2);
    ASSERT_TRUE(world().HasHpDecNumPool());
    // A bare component outside the scene is enough here, because the colour lookup reads nothing
    // but the two tables set below.
    wg::HpDecNum number;
    // Entries are in ascending order, and the last one whose startHp does not exceed the amount
    // applies: 99 gives the entry at 0, 100 the one at 100, and 5000 the one at 1000.
    number.hpColorConfig = {{0, eng::Color{1, 1, 1, 1}}, {100, eng::Color{1, 1, 0, 1}}, {1000, eng::Color{1, 0, 0, 1}}};
    number.addHpColorConfig = {{10, eng::Color{0, 1, 0, 1}}};
    EXPECT_EQ(number.GetHpColorConfig(wg::HpDecNumType::Hurt, 99).startHp, 0);
    EXPECT_EQ(number.GetHpColorConfig(wg::HpDecNumType::Hurt, 100).startHp, 100);
    EXPECT_EQ(number.GetHpColorConfig(wg::HpDecNumType::Hurt, 5000).startHp, 1000);
    EXPECT_EQ(number.GetHpColorConfig(wg::HpDecNumType::AddHp, 3).startHp, 10)
        << "the first entry serves smaller numbers";
    EXPECT_EQ(number.GetHpColorConfig(wg::HpDecNumType::AddLucky, 3).startHp, 0) << "no table: a plain entry";
    // The amount of 40 must not appear: a lucky number shows fixed words instead of its value.
    world().ShowHpDecNum(hero().Position(), wg::HpDecNumType::AddLucky, 40);
    bool lucky = false;
    for (const auto& child : world().gameObject().Find(world().numCanvasPath)->children())
        if (auto* shown = child->GetComponent<wg::HpDecNum>(); shown != nullptr && shown->gameObject().activeSelf())
            lucky = lucky || shown->shownText() == "LUCKY UP";
    EXPECT_TRUE(lucky);
}

// Eighty hits in one frame are more than may show together. After a second all have ended and
// fifty objects wait in the pool. The next test expects the pool to hold kMaxShown, so the two
// agree only while that cap is fifty.
TEST_F(BattleWorldTest, ManyNumbersFloatAtOnceAndThePoolKeepsFiftyOfThem) {
    EnterBattle();
    Frames(2);
    for (int i = 0; i < 80; ++i) world().ShowHpDecNum(hero().Position(), wg::HpDecNumType::Hurt, i);
    PlaySeconds(1.0f);
    EXPECT_EQ(wg::PoolManager::Instance()->InactiveCount("HpDecNum"), 50u);
}

TEST_F(BattleWorldTest, NumbersBeyondTheCapTakeTheOldestsPlace) {
    EnterBattle();
    Frames(2);
    const int shown = wg::BattleScene::ShownNumbers::kMaxShown + 10;
    // Each hit has its own amount, which serves as its age. All have four digits, so sorting them
    // as text also sorts them by number.
    for (int i = 0; i < shown; ++i) world().ShowHpDecNum(hero().Position(), wg::HpDecNumType::Hurt, 1000 + i);
    std::vector<std::string> rising;
    for (const auto& child : world().gameObject().Find(world().numCanvasPath)->children())
        if (auto* number = child->GetComponent<wg::HpDecNum>(); number != nullptr && number->IsShowing())
            rising.push_back(number->shownText());
    // A reused number keeps no useful place among the children, so sorting is what brings the
    // oldest and newest to the ends.
    std::sort(rising.begin(), rising.end());
    ASSERT_EQ(rising.size(), static_cast<std::size_t>(wg::BattleScene::ShownNumbers::kMaxShown));
    // Ten more than the cap were shown, so 1000 to 1009 were replaced and 1010 is the oldest left.
    EXPECT_EQ(rising.front(), "1010") << "the ten oldest gave their place";
    EXPECT_EQ(rising.back(), std::to_string(1000 + shown - 1)) << "the newest hit shows";
    PlaySeconds(1.0f);
    EXPECT_EQ(wg::PoolManager::Instance()->InactiveCount("HpDecNum"),
              static_cast<std::size_t>(wg::BattleScene::ShownNumbers::kMaxShown))
        << "all back, none destroyed";
}

// Sparks have no text to tell them apart, so each is placed 0.01 further along x and its position
// stands for its age.
TEST_F(BattleWorldTest, SparksBeyondTheCapTakeTheOldestsPlace) {
    EnterBattle();
    Frames(2);
    const int cap = wg::BattleScene::ShownSparks::kMaxShown;
    for (int i = 0; i < cap + 10; ++i) world().CreateEnemyHitEffect({static_cast<float>(i) * 0.01f, 0.0f, 0.0f});
    int showing = 0;
    bool newestShows = false;
    for (const auto& child : world().EffectLayer()->children()) {
        const auto* spark = child->GetComponent<wg::AnimEndPutPool>();
        if (spark == nullptr || !spark->IsShowing()) continue;
        ++showing;
        // Comparing floats exactly works because this is the same calculation that placed the last
        // spark, with i equal to cap + 9.
        newestShows = newestShows || child->transform().position().x == static_cast<float>(cap + 9) * 0.01f;
    }
    EXPECT_EQ(showing, cap);
    EXPECT_TRUE(newestShows);
    PlaySeconds(2.0f);
    // A count equal to the cap shows that the replaced sparks were reused: ten additional objects
    // would raise it, and destroyed ones would lower it.
    EXPECT_EQ(wg::PoolManager::Instance()->InactiveCount(wg::BattleScene::kEnemyHitPool), static_cast<std::size_t>(cap))
        << "all back, none destroyed";
}

// ---- Background and resume -------------------------------------------------

TEST_F(BattleWorldTest, GoingToTheBackgroundSavesTheRunAndARestartRestoresIt) {
    EnterBattle();
    hero().AddOrUpgradeSkill("1");
    wg::HitResult hit;
    // The damage, the skill and the coins move the run away from its starting values, so a fresh
    // run could not pass for a restored one.
    hit.damage = 30;
    hero().OnDamage(hit);
    battle().AddCoin(7);
    PlaySeconds(3.5f);
    const int time = battle().BattleTime();
    const int hp = hero().Hp();
    // Plain values and a copy are kept, since the restart replaces the game and references to the
    // old hero or battle would no longer hold.
    const auto skills = hero().HeldSkills();
    runtime().NotifyApplicationPause(true);
    // The file is read straight after the notification with no frame in between: the save has to
    // be finished by then, as a game in the background may get no further frame.
    ASSERT_NE(ReadDataFile("ResumeBattleData").find("\"battleTime\":" + std::to_string(time)), std::string::npos);

    RestartWithShippedConfig();
    // Checked before resuming, because ResumeBattle() only sets the resume flag and builds the
    // scene; the saved run must already be found at this point.
    ASSERT_TRUE(battle().CanResumeBattle());
    ResumeBattle();
    EXPECT_TRUE(battle().IsInPlay()) << "a restored run plays at once";
    EXPECT_EQ(battle().BattleTime(), time);
    EXPECT_EQ(hero().Hp(), hp);
    EXPECT_EQ(battle().Coin(), 7);
    EXPECT_EQ(hero().HeldSkills().size(), skills.size());
}

}  // namespace
