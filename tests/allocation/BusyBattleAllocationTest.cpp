// A battle in play allocates nothing per frame once warm, however busy its
// screen: weapons hitting a crowd, freezes starting on monsters that were
// not frozen, the hero bitten, the clock and the counters changing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "allocation/CountingNew.h"
#include "battle/BattleManager.h"
#include "doubles/CrowdedBattle.h"
#include "entity/Enemy.h"

namespace {

constexpr int kWarmFrames = 900;
constexpr int kCountedFrames = 240;  // four battle seconds

TEST(BusyBattleFrame, AllocatesNothingOnceWarm) {
    if (!test::kCountsAllocations) GTEST_SKIP() << "a sanitizer's operator new stands in for the counting one";
    test::CrowdedBattle battle("wg-allocation-test", 400);
    test::ArmHeroWithEveryWeapon(battle, 8);
    int frame = 0;
    for (; frame < kWarmFrames; ++frame) test::StepBusyBattle(battle, frame);

    const wg::BattleManager& run = *wg::BattleManager::Instance();
    const int secondsBefore = run.BattleTime();
    const int killsBefore = run.HitEnemyCount();
    const int hpBefore = battle.hero().Hp();
    std::vector<char> wasFrozen(battle.scene().enemyList().size());
    int freezesStarted = 0;
    const std::uint64_t allocationsBefore = test::AllocationCount();
    for (const int end = frame + kCountedFrames; frame < end; ++frame) {
        test::StepBusyBattle(battle, frame);
        const auto& monsters = battle.scene().enemyList();
        for (std::size_t i = 0; i < monsters.size() && i < wasFrozen.size(); ++i) {
            const wg::Enemy* monster = monsters[i].Get();
            const bool frozen = monster != nullptr && monster->IsFrozen();
            if (frozen && wasFrozen[i] == 0) ++freezesStarted;
            wasFrozen[i] = frozen ? 1 : 0;
        }
    }
    const std::uint64_t allocations = test::AllocationCount() - allocationsBefore;

    EXPECT_EQ(allocations, 0u);
    // The frames counted were busy ones.
    EXPECT_GE(run.BattleTime() - secondsBefore, 3);
    EXPECT_GT(run.HitEnemyCount(), killsBefore);
    EXPECT_LT(battle.hero().Hp(), hpBefore);
    EXPECT_GT(freezesStarted, 0);
}

}  // namespace
