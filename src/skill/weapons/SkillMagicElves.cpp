#include "skill/weapons/SkillMagicElves.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "entity/Entity.h"
#include "skill/weapons/MagicElf.h"
#include "skill/weapons/SkillShots.h"

namespace wg {

void Skill_MagicElves::OnCreateEnd() {
    if (GetSkillConfig().isSuper) SpawnRing();
}

void Skill_MagicElves::OnFire() {
    if (!GetSkillConfig().isSuper) SpawnRing();
}

void Skill_MagicElves::SpawnRing() {
    Entity* holder = owner();
    if (holder == nullptr) return;
    const SkillConfig& config = GetSkillConfig();
    const int count = config.fireBulletCount + static_cast<int>(GetAllAdditionCount(AdditionType::BulletNumUp));
    const float radius =
        config.radius *
        (1.0f + (config.atkRangeUpAddition ? GetAllAdditionCount(AdditionType::AtkRangeUpPercent) : 0.0f));
    // The elves' speed always takes the speed addition.
    const float angleSpeed = config.bulletMoveSpeed * (1.0f + GetAllAdditionCount(AdditionType::BulletSpeedUpPercent));
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = TakeShot(*this, holder->transform().position());
        if (go == nullptr) continue;
        SkillEffect_MagicElves* elf = go->GetComponent<SkillEffect_MagicElves>();
        if (elf == nullptr) {
            eng::Log::Error("精灵模板缺少 SkillEffect_MagicElves, id: {}", ID());
            PutBack(*go, poolName());
            return;
        }
        elf->Init(*this, *holder);
        elf->SetFollowEntity(*holder);
        elf->InitConfig(static_cast<float>(i) / static_cast<float>(count) * 360.0f, radius, config.recoveryDuration,
                        angleSpeed, poolName());
    }
    PlaySkillAudio(false);
}

}  // namespace wg
