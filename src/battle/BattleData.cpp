/*
 * Clears the resume record and mends one read from storage. RepairLoadedBattleData first decides
 * whether the record can be continued at all and, if not, replaces it whole; otherwise it corrects
 * numbers and drops unusable list entries in place, gathering the helpers' results into one flag
 * for the caller.
 */
#include "battle/BattleData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/LoadRepair.h"

namespace wg {
namespace {

bool IsKnownStatus(BattleStatus status) {
    return status == BattleStatus::Prepare || status == BattleStatus::InPlay || status == BattleStatus::Pause ||
           status == BattleStatus::GameOver;
}

bool IsRunInProgress(BattleStatus status) { return status == BattleStatus::InPlay || status == BattleStatus::Pause; }

// Clamps to 0..86400: -5 becomes 0 and 90000 becomes 86400, both reported as changed.
bool RepairBattleSecond(int& second) {
    const int repaired = std::clamp(second, 0, BattleData::kMaxBattleSeconds);
    const bool changed = repaired != second;
    second = repaired;
    return changed;
}

bool RepairWeaponHurt(WeaponHurtData& hurt) {
    bool changed = RepairBattleSecond(hurt.startTime);
    // `|=` does not short-circuit, so the remaining fields are repaired even after an earlier one
    // has changed.
    changed |= RepairBattleSecond(hurt.endTime);
    changed |= RepairNotNegative(hurt.endLv);
    changed |= RepairNotNegative(hurt.hurtValue);
    return changed;
}

}  // namespace

void BattleData::Reset() {
    BattleData fresh;
    // The two strings are moved out before `*this` is overwritten; the remaining fields take their
    // defaults.
    fresh.heroId = std::move(heroId);
    fresh.levelId = std::move(levelId);
    *this = std::move(fresh);
}

bool RepairLoadedBattleData(BattleData& data) {
    // Missing ids matter just for a run in progress: a Prepare or GameOver record with empty ids
    // passes.
    if (!IsKnownStatus(data.battleStatus) ||
        (IsRunInProgress(data.battleStatus) && (data.heroId.empty() || data.levelId.empty()))) {
        eng::Log::Error("续战存档无法继续，已丢弃: {}", BattleDataStoreKey);
        data = BattleData{};
        return true;
    }
    bool changed = RepairBattleSecond(data.battleTime);
    for (int* count : {&data.coin, &data.fragmentCount, &data.hitEnemyCount, &data.recoveryHpCount, &data.heroHp,
                       &data.heroExp, &data.heroLv})
        changed |= RepairNotNegative(*count);
    // A resumed hero starts from level 1 at least, as a new run does.
    if (IsRunInProgress(data.battleStatus) && data.heroLv < 1) {
        data.heroLv = 1;
        changed = true;
    }
    // The size before erasing is kept, since a shorter list afterwards is what marks the record as
    // changed.
    const std::size_t hurtRecords = data.weaponHurtList.size();
    std::erase_if(data.weaponHurtList, [](const WeaponHurtData& hurt) { return hurt.skillId.empty(); });
    changed |= data.weaponHurtList.size() != hurtRecords;
    for (WeaponHurtData& hurt : data.weaponHurtList) changed |= RepairWeaponHurt(hurt);
    const std::size_t skills = data.skillList.size();
    std::erase_if(data.skillList, [](const SkillLv& skill) { return skill.skillId.empty() || skill.lv < 1; });
    changed |= data.skillList.size() != skills;
    if (changed) eng::Log::Warning("续战存档数值异常，已修正: {}", BattleDataStoreKey);
    return changed;
}

}  // namespace wg
