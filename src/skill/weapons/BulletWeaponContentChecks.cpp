/*
 * Reports skill and monster records whose content would leave a skill without its effect. For
 * skills the checks go from cheap to deep: type, address, asset, and only then the template
 * itself, searched for the components that type needs. For monsters the listed skill ids are
 * looked up in the skill table. Findings go to the RecordCheck of the record at hand and the loops
 * carry on, so one run covers both tables.
 */
#include "skill/weapons/BulletWeaponContentChecks.h"

#include <fmt/format.h>

#include "battle/MonsterConfig.h"
#include "config/TemplateDocument.h"
#include "skill/SkillConfig.h"

namespace wg {
namespace {

namespace doc = template_document;

bool ShootsBullets(SkillEnum type) {
    return type == SkillEnum::Bullet || type == SkillEnum::BulletAngle || type == SkillEnum::FrozenBow;
}

// Shield and Magnet get the address and asset checks only; no look into their template follows.
bool NeedsTemplate(SkillEnum type) {
    return ShootsBullets(type) || type == SkillEnum::MagicElves || type == SkillEnum::Shield ||
           type == SkillEnum::Magnet;
}

void CheckBulletTemplate(const ContentCheck& check, RecordCheck& record, const SkillConfig& skill) {
    const std::string& address = skill.effectPrefab.address();
    const auto root = doc::Read(check.assets, address);
    if (!root || !root->is_object()) {
        record.Fail(fmt::format("effectPrefab {} 不是 JSON 模板", address));
        // Without a JSON object at the root there are no components to look up, so the later
        // checks are skipped.
        return;
    }
    if (doc::FindComponent(*root, "Bullet") == nullptr)
        record.Fail(fmt::format("effectPrefab {} 的根节点缺少 Bullet, 射不出子弹", address));
    if (doc::FindComponent(*root, "QuadTreeColliderBox") == nullptr)
        record.Fail(fmt::format("effectPrefab {} 的根节点缺少 QuadTreeColliderBox, 子弹打不中任何东西", address));
    // Either movement component will do, and a skill with a bulletMoveSpeed of zero needs neither.
    const bool moves = doc::FindComponent(*root, "BulletLineMovement") != nullptr ||
                       doc::FindComponent(*root, "BulletAccelMovement") != nullptr;
    if (skill.bulletMoveSpeed > 0.0f && !moves)
        record.Fail(fmt::format("effectPrefab {} 缺少子弹移动组件, bulletMoveSpeed 不会生效", address));
}

void CheckElfTemplate(const ContentCheck& check, RecordCheck& record, const SkillConfig& skill) {
    const std::string& address = skill.effectPrefab.address();
    const auto root = doc::Read(check.assets, address);
    // One message covers an unreadable template and either missing component. The order matters:
    // root is dereferenced only after it is known to hold a value.
    if (!root || !root->is_object() || doc::FindComponent(*root, "SkillEffect_MagicElves") == nullptr ||
        doc::FindComponent(*root, "QuadTreeColliderBox") == nullptr)
        record.Fail(fmt::format("effectPrefab {} 的根节点缺少 SkillEffect_MagicElves 或 QuadTreeColliderBox", address));
    // Independent of the template test above, so one record can report both.
    if (skill.radius <= 0.0f) record.Fail(fmt::format("radius {} 不是正数, 精灵贴着主人转", skill.radius));
}

}  // namespace

void CheckBulletWeaponContent(const ContentCheck& check) {
    for (const auto& skill : check.config.Table<SkillConfig>().GetAll()) {
        if (skill->isPassiveSkill) continue;
        RecordCheck record = check.About(*skill);
        if (!NeedsTemplate(skill->skillType)) continue;
        const std::string& address = skill->effectPrefab.address();
        // An empty address gets its own message and ends the checks for this skill, before the
        // asset lookup.
        if (address.empty()) {
            record.Fail("effectPrefab 为空, 技能永远不会生效");
            continue;
        }
        if (!record.ExpectAsset(address, "effectPrefab")) continue;
        if (ShootsBullets(skill->skillType)) CheckBulletTemplate(check, record, *skill);
        if (skill->skillType == SkillEnum::MagicElves) CheckElfTemplate(check, record, *skill);
    }
}

void CheckMonsterSkillContent(const ContentCheck& check) {
    for (const auto& monster : check.config.Table<MonsterConfig>().GetAll()) {
        RecordCheck record = check.About(*monster);
        // A monster with an empty skill list reports nothing.
        for (const std::string& id : monster->skillIdList)
            record.ExpectRecord(check.config.Table<SkillConfig>(), id, "skillIdList");
    }
}

}  // namespace wg
