#include "app/ScriptedSkills.h"

#include "battle/BattleEvent.h"
#include "engine/core/Log.h"
#include "entity/Player.h"
#include "world/BattleScene.h"

namespace wg::app {

ScriptedSkills::ScriptedSkills(std::vector<ScriptedSkill> skills)
    : skills_(std::move(skills)), onBattleStart_(BattleEvent::OnBattleStart().Subscribe([this] { OnBattleStart(); })) {}

void ScriptedSkills::OnBattleStart() {
    BattleScene* scene = BattleScene::Instance();
    Player* hero = scene != nullptr ? scene->player() : nullptr;
    if (hero == nullptr) return;
    for (const ScriptedSkill& skill : skills_) {
        if (hero->AddOrUpgradeSkillToLv(skill.id, skill.lv) == nullptr)
            eng::Log::Error("技能配置不存在 id: {}", skill.id);
    }
}

}  // namespace wg::app
