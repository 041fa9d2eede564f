/*
 * Spends a limited stock of attacks on explosions placed at the owner. OnCreateEnd fills the stock
 * from the config, and OnFire checks both the stock and the distance to the hero before Fire takes
 * an effect from the pool.
 */
#include "skill/weapons/SkillBirdBoom.h"

#include "entity/Entity.h"
#include "skill/ISkillWorld.h"
#include "skill/effects/SkillEffectBirdBoom.h"
#include "skill/weapons/SkillShots.h"

namespace wg {

void Skill_BirdBoom::OnCreateEnd() { fireBulletCount_ = GetSkillConfig().fireBulletCount; }

bool Skill_BirdBoom::CheckCloseToPlayer() const {
    ISkillWorld* world = ISkillWorld::Current();
    const Entity* o = owner();
    const Entity* hero = world != nullptr ? world->HeroEntity() : nullptr;
    if (o == nullptr || hero == nullptr) return false;
    const eng::Vec2 d = (hero->transform().position() - o->transform().position()).xy();
    const float range = GetSkillConfig().birdBoomRange;
    // Comparing squares avoids a root: an offset of (1, 2) gives 5, inside a range of 3 (9). The
    // edge itself counts as close.
    return d.SqrLength() <= range * range;
}

void Skill_BirdBoom::OnFire() {
    if (fireBulletCount_ <= 0 || !CheckCloseToPlayer()) return;
    // Spent before Fire, so the attack is gone even when no effect could be taken.
    --fireBulletCount_;
    Fire();
}

void Skill_BirdBoom::Fire() {
    Entity* o = owner();
    ISkillWorld* world = ISkillWorld::Current();
    if (o == nullptr || world == nullptr) return;
    SkillEffect_BirdBoom* boom = TakeEffect<SkillEffect_BirdBoom>(*this, world->EffectLayer());
    if (boom == nullptr) return;
    boom->transform().SetPosition(o->transform().position());
    boom->Init(*o, *this, poolName());
    PlaySkillAudio(false);
}

}  // namespace wg
