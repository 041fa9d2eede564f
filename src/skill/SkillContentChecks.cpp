/*
 * Checks authored skill data and reports what the running game would quietly ignore or misread.
 * CheckSkillContent walks every skill for its references, damage range, level additions, type and
 * sound. CheckSuperWeaponTestContent covers the separate offer list. Both share ExpectSuperSkill,
 * and findings go to a RecordCheck made for the entry at hand.
 */
#include "skill/SkillContentChecks.h"

#include "skill/SkillConfig.h"
#include "skill/SuperWeaponTestConfig.h"

#include <fmt/format.h>

#include "skill/AdditionTable.h"
#include "skill/SkillTypes.h"

namespace wg {
namespace {

void ExpectSuperSkill(const ContentCheck& check, RecordCheck& record, const std::string& id, std::string_view field) {
    // Leaving here when the record is missing keeps the lookup below from dereferencing a null
    // result.
    if (!record.ExpectRecord(check.config.Table<SkillConfig>(), id, field)) return;
    if (!check.config.Table<SkillConfig>().Get(id)->isSuper)
        record.Fail(fmt::format("{} 引用的技能不是超级武器 {}", field, id));
}

// A weapon the player picks grows at every level up to its top one, and
// nothing is authored for a level it never reaches.
void ExpectEveryLevelAuthored(RecordCheck& record, const SkillConfig& skill) {
    // The level range holds for every skill, while the growth check further down is only for
    // ordinary weapons.
    for (const AdditionCount& addition : skill.additionCountList) {
        if (addition.lv < 1 || addition.lv > skill.maxLv)
            record.Fail(fmt::format("additionCountList 的 lv {} 不在 1 到 maxLv {} 之间", addition.lv, skill.maxLv));
    }
    if (skill.isPassiveSkill || skill.isHiddenSkill || skill.isSuper) return;
    // Starts at 2 because level 1 is where a skill begins, not a step up. With maxLv 8, levels 2
    // to 8 each need at least one entry.
    for (int lv = 2; lv <= skill.maxLv; ++lv) {
        if (skill.GetAdditionCounts(lv).empty())
            record.Fail(fmt::format("additionCountList 没有第 {} 级的加成, 升级后看不出变化", lv));
    }
}

}  // namespace

void CheckSkillContent(const ContentCheck& check) {
    for (const auto& skill : check.config.Table<SkillConfig>().GetAll()) {
        RecordCheck record = check.About(*skill);
        if (skill->skillSynthesis.canSynthesis) {
            // The needed partner just has to exist; the result must also be marked super.
            record.ExpectRecord(check.config.Table<SkillConfig>(), skill->skillSynthesis.needSkillId,
                                "skillSynthesis needSkillId");
            ExpectSuperSkill(check, record, skill->skillSynthesis.resultSkillId, "skillSynthesis resultSkillId");
        }
        // The size is tested first because the next branch reads elements 0 and 1. Equal bounds
        // pass and give a fixed base damage.
        if (skill->damageRange.size() != 2)
            record.Fail(fmt::format("damageRange 应为 [最小, 最大] 两个数, 实为 {} 个", skill->damageRange.size()));
        else if (skill->damageRange[0] > skill->damageRange[1])
            record.Fail("damageRange 的最小值大于最大值");
        // GetAdditionCounts stops at the first higher level, so in the order 1, 3, 2 the level 2
        // entry would never be found.
        record.ExpectSortedBy(
            skill->additionCountList, [](const AdditionCount& a) { return a.lv; }, "additionCountList", "lv");
        // Passive skills run as PassiveSkill whatever their type.
        if (!skill->isPassiveSkill && !IsKnownSkillType(skill->skillType))
            record.Fail(
                fmt::format("skillType {} 不是已知的技能类型, 只会按基础技能运行", static_cast<int>(skill->skillType)));
        ExpectEveryLevelAuthored(record, *skill);
        // Every shot, blast and summon is heard: a weapon without its sound plays silently.
        if (!skill->isPassiveSkill && skill->fireAudioConfig.audioPath.empty())
            record.Fail("fireAudioConfig 没有声音, 武器开火无声");
        for (const AdditionCount& addition : skill->additionCountList) {
            // AdditionTable drops such a kind with a log line during play, so the skill would lack
            // that bonus.
            if (!AdditionTable::IsKnown(addition.type))
                record.Fail(fmt::format("additionCountList 的 type {} 不是已知的 AdditionType",
                                        static_cast<int>(addition.type)));
        }
    }
}

void CheckSuperWeaponTestContent(const ContentCheck& check) {
    const SuperWeaponTestConfig* offers = check.config.Single<SuperWeaponTestConfig>();
    // The offer list is optional here: without it there is nothing to check.
    if (offers == nullptr) return;
    for (const auto& offer : offers->itemConfigList) {
        RecordCheck record = check.AboutSingle(SuperWeaponTestConfig::ReflectName(), offer.skillId);
        ExpectSuperSkill(check, record, offer.skillId, "itemConfigList skillId");
    }
}

}  // namespace wg
