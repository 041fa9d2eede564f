#pragma once
// A stat-only skill: its additions count on its owner, it loads nothing and
// never fires. A timed one (removeInTime > 0) removes itself once its time is
// up; since only hidden passive skills are stepped, only those expire.
#include "skill/BaseSkill.h"

namespace wg {

class PassiveSkill : public BaseSkill {
public:
    void OnUpdate(float dt) override;

    bool needRemoveInTime() const { return needRemoveInTime_; }
    float lifeTime() const { return lifeTime_; }

protected:
    void OnCreate() override;

private:
    void CheckLifeTime(float dt);

    bool needRemoveInTime_ = false;
    float lifeTime_ = 0.0f;  // seconds stepped
};

}  // namespace wg
