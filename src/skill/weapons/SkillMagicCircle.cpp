/*
 * Keeps one effect with its owner through the handle curEffect_. OnCreate asks for the pool,
 * OnCreateEnd takes the circle, and OnRemoveSkill gives it up.
 */
#include "skill/weapons/SkillMagicCircle.h"

#include "entity/Entity.h"
#include "skill/ISkillWorld.h"
#include "skill/effects/SkillEffectMagicCircle.h"
#include "skill/weapons/SkillShots.h"

namespace wg {

void Skill_MagicCircle::OnCreate() { LoadEffectPool(EffectPoolLayer::Entity, /*preloadCount=*/1, /*capacity=*/1); }

void Skill_MagicCircle::OnCreateEnd() {
    // Without this, a repeated call would overwrite the handle and leave the earlier circle
    // unreleased.
    ReleaseCircle();
    PlaySkillAudio(true);
    Entity* o = owner();
    ISkillWorld* world = ISkillWorld::Current();
    if (o == nullptr || world == nullptr) return;
    SkillEffect_MagicCircle* circle = TakeEffect<SkillEffect_MagicCircle>(*this, world->SummonLayer());
    if (circle == nullptr) return;
    circle->Init(*o, *this, poolName());
    curEffect_ = circle;
}

void Skill_MagicCircle::OnRemoveSkill() {
    BaseSkill::OnRemoveSkill();
    ReleaseCircle();
}

void Skill_MagicCircle::ReleaseCircle() {
    if (SkillEffect_MagicCircle* circle = curEffect_.Get()) circle->Release();
    // Clearing the handle makes a second release do nothing.
    curEffect_ = {};
}

}  // namespace wg
