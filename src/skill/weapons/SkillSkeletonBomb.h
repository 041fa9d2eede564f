#pragma once
// The skeleton bomb: each shot of its burst sends a skeleton from the owner
// running at the nearest enemy (NearestEnemy, also off screen) or a random
// one on screen (RandomEnemy); a monster's skeletons run at the hero. The
// skeletons walk among the monsters, in the entity layer. Its sound plays
// when a skeleton explodes.
#include "skill/weapons/SkillBullet.h"

namespace wg {

class Skill_SkeletonBomb : public Skill_Bullet {
protected:
    void OnCreate() override;
    void Fire() override;
};

}  // namespace wg
