#pragma once
// The meteorite: each shot of its burst drops a meteorite onto the nearest
// enemy (NearestEnemy) or a random one on screen (RandomEnemy); a monster's
// meteorites fall on the hero. No enemy, or another rule: no shot.
#include "skill/weapons/SkillBullet.h"

namespace wg {

class Skill_Meteorite : public Skill_Bullet {
protected:
    void Fire() override;
};

}  // namespace wg
