#pragma once
// The shield: a raised shield takes one hit and breaks; the hero is then
// invincible for a while, and the shield rises again after its recharge. The
// times read the additions when it breaks.
#include "engine/core/Handle.h"
#include "skill/BaseSkill.h"
#include "skill/IShieldSkill.h"

namespace eng {
class GameObject;
}

namespace wg {

class Skill_Shield final : public BaseSkill, public IShieldSkill {
public:
    bool HasShield() const override { return hasShield_; }
    void HideShield() override;
    bool IsInvincible() const override { return invincibleTime_ > 0.0f; }
    void OnUpdate(float dt) override;

    float invincibleTime() const { return invincibleTime_; }
    float rechargeTime() const { return cdTime_; }

protected:
    void OnCreateEnd() override;
    void OnRemoveSkill() override;
    // The owner's end takes its skills without removing them: the picture goes back all the same.
    void OnDestroy() override { ReturnShieldGo(); }

private:
    void ShowShield();
    void ReturnShieldGo();

    float invincibleTime_ = 0.0f;  // seconds left
    float cdTime_ = 0.0f;          // seconds until the shield rises again
    bool hasShield_ = false;
    eng::Handle<eng::GameObject> shieldGo_;
};

}  // namespace wg
