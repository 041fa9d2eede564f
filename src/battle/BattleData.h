#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleStatus.h"
#include "battle/SkillLv.h"
#include "battle/WeaponHurtData.h"
#include "engine/json/Reflect.h"

namespace wg {

inline constexpr std::string_view BattleDataStoreKey = "ResumeBattleData";

// The resume record: enough of an interrupted run to continue it after the
// application was sent to the background.
struct BattleData {
    // Far beyond any run; keeps a tampered clock from overflowing as it counts on.
    static constexpr int kMaxBattleSeconds = 24 * 3600;

    std::string heroId;
    std::string levelId;
    // A fresh record reads like a cleared one: a run that never started.
    BattleStatus battleStatus = BattleStatus::Prepare;
    int battleTime = 0;  // seconds
    int coin = 0;
    int fragmentCount = 0;
    int hitEnemyCount = 0;
    int recoveryHpCount = 0;
    bool isKillFinalBoss = false;
    bool hasWatchAdRelive = false;
    bool hasUseSuperRelive = false;
    std::vector<WeaponHurtData> weaponHurtList;
    int heroHp = 0;
    int heroLv = 0;
    int heroExp = 0;
    std::vector<SkillLv> skillList;  // every skill the hero holds, all kinds

    // Back to a run that never started, keeping the hero and level chosen.
    void Reset();

    ENG_REFLECT(BattleData, heroId, levelId, battleStatus, battleTime, coin, fragmentCount, hitEnemyCount,
                recoveryHpCount, isKillFinalBoss, hasWatchAdRelive, hasUseSuperRelive, weaponHurtList, heroHp, heroLv,
                heroExp, skillList)
};

// Brings a loaded resume record back into the shapes a run writes: counts and
// times clamped, entries without a skill dropped, and the whole record dropped
// (a run that never started) when it cannot be resumed: an unknown status, or
// a run in progress without its hero or level. Logged with the file name;
// returns whether anything changed.
bool RepairLoadedBattleData(BattleData& data);

}  // namespace wg
