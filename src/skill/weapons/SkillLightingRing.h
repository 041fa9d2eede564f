#pragma once
// The lightning ring: each shot of its burst strikes a flash onto a target.
// NearestEnemy strikes the nearest enemy only when it is on screen (a
// farther one on screen does not take its place), RandomEnemy a random one on
// screen; a monster's ring strikes the hero. OwnerDir strikes the owner's own
// position, any other rule the world origin.
#include "skill/weapons/SkillBullet.h"

namespace wg {

class Skill_LightingRing : public Skill_Bullet {
protected:
    void Fire() override;
};

}  // namespace wg
