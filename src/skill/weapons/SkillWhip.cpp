/*
 * Places whip lashes on alternating sides of the owner. OnFire reads the facing for the burst and
 * each placed lash flips it, so the owner turning mid-burst does not disturb the pairs.
 */
#include "skill/weapons/SkillWhip.h"

#include <cmath>

#include "entity/Entity.h"
#include "skill/ISkillWorld.h"
#include "skill/effects/SkillEffectWhip.h"
#include "skill/weapons/SkillShots.h"
#include "skill/weapons/WeaponRules.h"

namespace wg {

void Skill_Whip::OnFire() {
    if (const Entity* o = owner()) isFaceRight_ = o->IsFaceRight();
    Skill_Bullet::OnFire();
}

void Skill_Whip::Fire() {
    Entity* o = owner();
    ISkillWorld* world = ISkillWorld::Current();
    if (o == nullptr || world == nullptr) return;
    SkillEffect_Whip* lash = TakeEffect<SkillEffect_Whip>(*this, world->EffectLayer());
    if (lash == nullptr) return;
    eng::Transform& t = lash->transform();
    // Integer division pairs the shots: indices 0 and 1 give 0, 2 and 3 give 1.
    const float raise = GetSkillConfig().bulletUpOffset * static_cast<float>(ShotIndex() / 2);
    t.SetPosition(o->GetFirePos() + eng::Vec3{0.0f, raise, 0.0f});
    t.SetRotation(0.0f);
    const float range = RangeScale(*this);
    const eng::Vec3 base = lash->templateScale();
    // Starts from the template's scale, since a reused lash may still carry the size and mirroring
    // of its last shot.
    const float x = std::fabs(base.x * range);
    t.SetLocalScale({isFaceRight_ ? x : -x, base.y * range, base.z * range});
    lash->Init(*o, *this, poolName());
    isFaceRight_ = !isFaceRight_;
    PlaySkillAudio(false);
}

}  // namespace wg
