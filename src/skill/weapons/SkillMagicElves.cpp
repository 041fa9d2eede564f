/*
 * Spawns a ring of elves round the owner, after which each elf moves and retires by itself. The
 * isSuper flag decides which hook spawns, OnCreateEnd or OnFire, so one skill does not use both.
 */
#include "skill/weapons/SkillMagicElves.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "entity/Entity.h"
#include "skill/weapons/MagicElf.h"
#include "skill/weapons/SkillShots.h"
#include "skill/weapons/WeaponRules.h"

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
    const float radius = config.radius * RangeScale(*this);
    // The elves' speed always takes the speed addition.
    const float angleSpeed = config.bulletMoveSpeed * (1.0f + GetAllAdditionCount(AdditionType::BulletSpeedUpPercent));
    for (int i = 0; i < count; ++i) {
        SkillEffect_MagicElves* elf = TakeEffect<SkillEffect_MagicElves>(*this, EffectLayer());
        // A missing elf leaves its place in the ring empty; the others keep their angles.
        if (elf == nullptr) continue;
        elf->Init(*this, *holder);
        // Has to precede InitConfig, which places the elf round this entity.
        elf->SetFollowEntity(*holder);
        // Four elves start at 0, 90, 180 and 270 degrees. A count of 0 never enters the loop, so
        // the division is not reached.
        elf->InitConfig(static_cast<float>(i) / static_cast<float>(count) * 360.0f, radius, config.recoveryDuration,
                        angleSpeed, poolName());
    }
    PlaySkillAudio(false);
}

}  // namespace wg
