/*
 * Subscribes to the battle-start event on construction and, when it fires, brings the scene's hero
 * to the listed skill levels, logging an id that yields no skill.
 */
#include "app/ScriptedSkills.h"

#include "battle/BattleEvent.h"
#include "engine/core/Log.h"
#include "entity/Player.h"
#include "skill/BaseSkill.h"
#include "world/BattleScene.h"

namespace wg::app {

// The first AddOrUpgradeSkill runs before the level is looked at, so one call is made even for lv
// 0; a null ends the loop and is returned.
BaseSkill* GainSkillAtLv(Entity& owner, const std::string& id, int lv) {
    BaseSkill* skill = owner.AddOrUpgradeSkill(id);
    while (skill != nullptr && skill->Lv() < lv) skill = owner.AddOrUpgradeSkill(id);
    return skill;
}

ScriptedSkills::ScriptedSkills(std::vector<ScriptedSkill> skills)
    : skills_(std::move(skills)), onBattleStart_(BattleEvent::OnBattleStart().Subscribe([this] { OnBattleStart(); })) {}

void ScriptedSkills::OnBattleStart() {
    BattleScene* scene = BattleScene::Instance();
    Player* hero = scene != nullptr ? scene->player() : nullptr;
    if (hero == nullptr) return;
    for (const ScriptedSkill& skill : skills_) {
        if (GainSkillAtLv(*hero, skill.id, skill.lv) == nullptr) eng::Log::Error("技能配置不存在 id: {}", skill.id);
    }
}

}  // namespace wg::app
