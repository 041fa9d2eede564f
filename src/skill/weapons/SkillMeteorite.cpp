/*
 * Drops one pooled meteorite per call onto the spot where the chosen enemy stands. The early
 * returns come before the sound, so a shot without owner, world, target or effect stays silent.
 */
#include "skill/weapons/SkillMeteorite.h"

#include "entity/Entity.h"
#include "skill/ISkillWorld.h"
#include "skill/effects/SkillEffectMeteorite.h"
#include "skill/weapons/SkillShots.h"
#include "skill/weapons/WeaponRules.h"

namespace wg {

void Skill_Meteorite::Fire() {
    Entity* o = owner();
    ISkillWorld* world = ISkillWorld::Current();
    if (o == nullptr || world == nullptr) return;
    const Entity* target = AimAtEnemy(*this, GetSkillConfig().targetType);
    if (target == nullptr) return;
    // The effect gets this point, not the entity, so a target that walks on is not followed.
    const eng::Vec3 at = target->transform().position();
    SkillEffect_Meteorite* meteorite = TakeEffect<SkillEffect_Meteorite>(*this, world->EffectLayer());
    if (meteorite == nullptr) return;
    const float range = RangeScale(*this);
    meteorite->transform().SetLocalScale({range, range, range});
    meteorite->Init(*o, *this, poolName());
    meteorite->SetEndPosAndPlayAnim(at);
    PlaySkillAudio(false);
}

}  // namespace wg
