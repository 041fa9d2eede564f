#pragma once
// One lash of the whip: plays its animation once and lives exactly as long;
// every opposing entity whose box enters the lash's box is hit once per entry.
#include <string>

#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "skill/effects/SkillEffect.h"

namespace wg {

class SkillEffect_Whip : public SkillEffect {
public:
    std::string animName = "FX_WeaponWhipFlip";  // authored

    void Init(Entity& own, BaseSkill& skill, std::string poolName);
    // The template's own scale, which the whip widens and mirrors per lash.
    eng::Vec3 templateScale() const { return templateScale_; }

    ENG_REFLECT(SkillEffect_Whip, animName)

protected:
    void Awake() override;
    void OnEffectUpdate(float dt) override;
    void OnBoxEnter(QuadTreeColliderBox& own, QuadTreeColliderBox* other) override;

private:
    eng::Vec3 templateScale_ = eng::Vec3::One();
};

}  // namespace wg
