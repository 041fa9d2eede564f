#pragma once
// The magnet: a pickup box on its owner for `removeInTime` seconds, tagged so
// that pickups which ignore magnets stay put. Picking it again renews the time.
// Its effect template, when it has one, is shown on the owner while it lasts,
// so the player sees why the gems come flying.
#include "engine/core/Handle.h"
#include "skill/BaseSkill.h"

namespace eng {
class GameObject;
}

namespace wg {

class QuadTreeColliderBox;

class Skill_Magnet final : public BaseSkill {
public:
    void OnUpdate(float dt) override;
    float lifeTime() const { return lifeTime_; }

protected:
    void OnCreate() override;
    void OnCreateEnd() override;
    void OnLvUp() override;
    void OnRemoveSkill() override;
    // The owner's death destroys the skill without removing it.
    void OnDestroy() override { ReturnField(); }

private:
    void ReturnField();

    float lifeTime_ = 0.0f;  // seconds left
    eng::Handle<QuadTreeColliderBox> colliderBox_;
    eng::Handle<eng::GameObject> fieldGo_;
};

}  // namespace wg
