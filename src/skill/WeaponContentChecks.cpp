/*
 * Walks the skill and monster tables and reports content that would load but not work in play. A
 * non-passive skill has its level list checked first, then its template's address, and for bullet
 * types the components on the template's root. Problems are recorded against the record concerned
 * and the walk goes on, so one run can report several.
 */
#include "skill/WeaponContentChecks.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/MonsterConfig.h"
#include "config/TemplateDocument.h"
#include "skill/SkillConfig.h"

namespace wg {
namespace {

bool ShootsBullets(SkillEnum type) {
    return type == SkillEnum::Bullet || type == SkillEnum::BulletAngle || type == SkillEnum::FrozenBow;
}

// Shield and Magnet need an effect template too, but are not held to the bullet component rules.
bool NeedsTemplate(SkillEnum type) {
    return ShootsBullets(type) || type == SkillEnum::Shield || type == SkillEnum::Magnet;
}

void CheckBulletTemplate(const ContentCheck& check, RecordCheck& record, const SkillConfig& skill) {
    const std::string& address = skill.effectPrefab.address();
    const auto root = ReadTemplateDocument(check, address);
    // The component lookups below need a JSON object, so a template that can't be read as one gets
    // this single report.
    if (!root || !root->is_object()) {
        record.Fail(fmt::format("effectPrefab {} 不是 JSON 模板", address));
        return;
    }
    if (FindTemplateComponent(*root, "Bullet") == nullptr)
        record.Fail(fmt::format("effectPrefab {} 的根节点缺少 Bullet, 射不出子弹", address));
    if (FindTemplateComponent(*root, "QuadTreeColliderBox") == nullptr)
        record.Fail(fmt::format("effectPrefab {} 的根节点缺少 QuadTreeColliderBox, 子弹打不中任何东西", address));
    // Either movement will do. It is required only for a positive speed, so a hit area with speed
    // 0 passes without one.
    const bool moves = FindTemplateComponent(*root, "BulletLineMovement") != nullptr ||
                       FindTemplateComponent(*root, "BulletAccelMovement") != nullptr;
    if (skill.bulletMoveSpeed > 0.0f && !moves)
        record.Fail(fmt::format("effectPrefab {} 缺少子弹移动组件, bulletMoveSpeed 不会生效", address));
}

void CheckLevels(RecordCheck& record, const SkillConfig& skill) {
    for (const AdditionCount& addition : skill.additionCountList) {
        // Level 1 may carry an addition, although the loop below does not demand one.
        if (addition.lv < 1 || addition.lv > skill.maxLv)
            record.Fail(fmt::format("additionCountList 的 lv {} 不在 1 到 maxLv {} 之间", addition.lv, skill.maxLv));
    }
    // Hidden skills and super weapons are not levelled by the player.
    if (skill.isHiddenSkill || skill.isSuper) return;
    // With maxLv 3 and additions for level 2 only, level 3 is reported. A maxLv of 1 leaves
    // nothing to check.
    for (int lv = 2; lv <= skill.maxLv; ++lv) {
        const bool adds = std::any_of(skill.additionCountList.begin(), skill.additionCountList.end(),
                                      [lv](const AdditionCount& a) { return a.lv == lv; });
        if (!adds) record.Fail(fmt::format("第 {} 级没有任何加成, 升到这一级看不出变化", lv));
    }
}

}  // namespace

void CheckWeaponContent(const ContentCheck& check) {
    for (const auto& skill : check.config.Table<SkillConfig>().GetAll()) {
        // Passive skills skip both the level and the template rules.
        if (skill->isPassiveSkill) continue;
        RecordCheck record = check.About(*skill);
        CheckLevels(record, *skill);
        if (!NeedsTemplate(skill->skillType)) continue;
        const std::string& address = skill->effectPrefab.address();
        if (address.empty()) {
            record.Fail("effectPrefab 为空, 技能永远不会生效");
            continue;
        }
        // The template is opened only once the asset check has succeeded.
        if (record.ExpectAsset(address, "effectPrefab") && ShootsBullets(skill->skillType))
            CheckBulletTemplate(check, record, *skill);
    }
}

void CheckMonsterSkillContent(const ContentCheck& check) {
    for (const auto& monster : check.config.Table<MonsterConfig>().GetAll()) {
        RecordCheck record = check.About(*monster);
        // An id without a skill record is reported against the monster that lists it, not against
        // a skill.
        for (const std::string& id : monster->skillIdList)
            record.ExpectRecord(check.config.Table<SkillConfig>(), id, "skillIdList");
    }
}

}  // namespace wg
