#pragma once
// The whip: each cooldown a burst of lashes in pairs, the first to the side
// the owner faces, the second to the other side at the same height, each
// next pair bulletUpOffset higher. The range addition widens the lashes.
#include "skill/weapons/SkillBullet.h"

namespace wg {

class Skill_Whip : public Skill_Bullet {
public:
    bool isFaceRight() const { return isFaceRight_; }

protected:
    void OnFire() override;
    void Fire() override;

private:
    bool isFaceRight_ = true;  // side of the next lash
};

}  // namespace wg
