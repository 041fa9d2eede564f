#pragma once
// The magnet: a pickup box on its owner for `removeInTime` seconds, tagged so
// that pickups which ignore magnets stay put. Picking it again renews the time.
#include "engine/core/Handle.h"
#include "skill/BaseSkill.h"

namespace wg {

class QuadTreeColliderBox;

class Skill_Magnet final : public BaseSkill {
public:
    void OnUpdate(float dt) override;
    float lifeTime() const { return lifeTime_; }

protected:
    void OnCreate() override;
    void OnLvUp() override;

private:
    float lifeTime_ = 0.0f;  // seconds left
    eng::Handle<QuadTreeColliderBox> colliderBox_;
};

}  // namespace wg
