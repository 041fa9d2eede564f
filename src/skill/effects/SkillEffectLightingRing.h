#pragma once
// The lightning ring's flash: a motionless strike placed on its target. Every
// opposing entity whose box enters the flash's box is hit once per entry; the
// flash lives for the skill's recoveryDuration of battle time.
#include <string>

#include "engine/json/Reflect.h"
#include "skill/effects/SkillEffect.h"

namespace wg {

class SkillEffect_LightingRing : public SkillEffect {
public:
    void Init(Entity& own, BaseSkill& skill, std::string poolName);

    ENG_REFLECT_EMPTY(SkillEffect_LightingRing)

protected:
    void OnEffectUpdate(float dt) override;
    void OnBoxEnter(QuadTreeColliderBox& own, QuadTreeColliderBox* other) override;

private:
    float lifeLeft_ = 0.0f;  // seconds of battle time
};

}  // namespace wg
