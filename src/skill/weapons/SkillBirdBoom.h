#pragma once
// A bird bomber's attack: once the hero comes within birdBoomRange, one of
// its fireBulletCount attacks is spent on an explosion at the bird. A
// cooldown that passes while the hero is far is lost.
#include "skill/BaseSkill.h"

namespace wg {

class Skill_BirdBoom : public BaseSkill {
public:
    int fireBulletCount() const { return fireBulletCount_; }
    bool CheckCloseToPlayer() const;

protected:
    void OnCreateEnd() override;
    void OnFire() override;

private:
    void Fire();

    int fireBulletCount_ = 0;  // attacks left
};

}  // namespace wg
