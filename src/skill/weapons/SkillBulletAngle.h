#pragma once
// The fan: one base direction per burst, each shot turned a further
// `fireAngle` degrees from it, to one side or alternating both sides, starting
// on the side the hero faces. No homing.
#include "engine/core/Math.h"
#include "skill/weapons/SkillBullet.h"

namespace wg {

class Skill_BulletAngle final : public Skill_Bullet {
protected:
    void OnFire() override;
    void Fire() override;

private:
    // The burst's base direction; false for an aim rule that fires nothing.
    bool AimBurst();

    float leftAngle_ = 0.0f;  // degrees, counter-clockwise positive
    float rightAngle_ = 0.0f;
    bool isRightAngle_ = false;  // the next shot uses rightAngle_
    eng::Vec3 moveDir_;
};

}  // namespace wg
