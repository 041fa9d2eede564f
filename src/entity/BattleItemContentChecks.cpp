/*
 * Checks that ids named by pickups and battle settings lead to existing records, and reports
 * failures against the record that holds the id. Item checks run over the whole item table, with
 * extra rules for skill items and boss doors; the battle settings are a single record.
 */
#include "entity/BattleItemContentChecks.h"

#include "battle/BattleConfig.h"
#include "battle/BattleItemConfig.h"
#include "battle/LevelMapConfig.h"
#include "battle/MonsterOnceSpawnConfig.h"
#include "skill/SkillConfig.h"

#include <fmt/format.h>

namespace wg {
namespace {

bool HasArena(const LevelMapConfig& map, const std::string& arenaId) {
    for (const auto& arena : map.bossMapList) {
        if (arena.id == arenaId) return true;
    }
    return false;
}

// A boss door may drop in any level, and opens the arena of the level's own map.
void CheckBossDoor(const ContentCheck& check, RecordCheck& record, const BattleItemConfig& item) {
    record.ExpectRecord(check.config.Table<MonsterOnceSpawnConfig>(), item.bossOnceCreateConfigId,
                        "bossOnceCreateConfigId");
    // One failure is enough here; going on would search each map for an empty id and could repeat
    // the complaint per map.
    if (item.bossMapId.empty()) {
        record.Fail("bossMapId 为空");
        return;
    }
    // Each map has to list the arena, not just one of them: with three maps of which two list it,
    // one failure is recorded, naming the third.
    for (const auto& map : check.config.Table<LevelMapConfig>().GetAll()) {
        if (!HasArena(*map, item.bossMapId))
            record.Fail(fmt::format("bossMapId {} 不在 LevelMapConfig {} 的 bossMapList 中", item.bossMapId, map->id));
    }
}

}  // namespace

void CheckBattleItemContent(const ContentCheck& check) {
    for (const auto& item : check.config.Table<BattleItemConfig>().GetAll()) {
        RecordCheck record = check.About(*item);
        if (item->type == BattleItemType::AddSkill)
            record.ExpectRecord(check.config.Table<SkillConfig>(), item->skillId, "skillId");
        if (item->type == BattleItemType::BossDoor) CheckBossDoor(check, record, *item);
        for (const auto& element : item->extraDropRandom.randomItemElementList) {
            // An empty id is a draw of nothing.
            if (!element.battleItemId.empty())
                record.ExpectRecord(check.config.Table<BattleItemConfig>(), element.battleItemId,
                                    "extraDropRandom battleItemId");
        }
        // BattleItemValue stops at the first step later than the battle time, so a misplaced entry
        // would hide those behind it. With (0, 1), (120, 5), (60, 3) and time 90 a coin would be
        // worth 1, not 3.
        record.ExpectSortedBy(
            item->timeAddValue, [](const TimeAddValue& step) { return step.time; }, "timeAddValue", "time");
    }
}

void CheckBattleConfigContent(const ContentCheck& check) {
    const BattleConfig* battle = check.config.Single<BattleConfig>();
    // Without a battle settings record there are no ids to follow, and its absence is not reported
    // here.
    if (battle == nullptr) return;
    RecordCheck record = check.AboutSingle(BattleConfig::ReflectName());
    record.ExpectRecord(check.config.Table<BattleItemConfig>(), battle->dropBoxId, "dropBoxId");
    record.ExpectRecord(check.config.Table<BattleItemConfig>(), battle->dropFragmentId, "dropFragmentId");
    record.ExpectRecord(check.config.Table<SkillConfig>(), battle->loopAdSkillId, "loopAdSkillId");
    record.ExpectAsset(battle->enemyHitEffectPrefab.address(), "enemyHitEffectPrefab");
}

}  // namespace wg
