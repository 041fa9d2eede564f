#pragma once
// The frost bow: one bullet per cooldown, each aimed 30 degrees further
// clockwise round a clock face from 3 o'clock; extra shots do not apply. With a
// `removeInTime` it ends after that many seconds. The freeze is the bullet
// config's buff.
#include "skill/BaseSkill.h"

namespace wg {

class Skill_Frozen final : public BaseSkill {
public:
    void OnUpdate(float dt) override;
    int clockNum() const { return clockNum_; }

protected:
    void OnCreate() override;
    void OnFire() override;

private:
    int clockNum_ = 3;  // the hour the next shot points at
    float lifeTime_ = 0.0f;
    bool needCheckRemoveInTime_ = false;
};

}  // namespace wg
