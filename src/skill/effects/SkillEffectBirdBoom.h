#pragma once
// A bird bomber's explosion: the first opposing entity whose box enters it is
// hit once, then the box goes dark, so one explosion hurts at most one. When
// its animation has played the explosion returns to its pool at the end of
// the frame, its skill removes itself and the bird dies in its own blast.
#include <string>

#include "engine/coro/Coroutine.h"
#include "engine/json/Reflect.h"
#include "skill/effects/SkillEffect.h"

namespace wg {

class SkillEffect_BirdBoom : public SkillEffect {
public:
    std::string animName = "FX_BirdBoom";  // authored

    void Init(Entity& owner, BaseSkill& skill, std::string poolName);
    // Once per explosion: box off, and the end-of-frame return and death.
    void RecoverySelf();

    bool hasPutPool() const { return hasPutPool_; }

    ENG_REFLECT(SkillEffect_BirdBoom, animName)

protected:
    void OnEffectUpdate(float dt) override;
    void OnBoxEnter(QuadTreeColliderBox& own, QuadTreeColliderBox* other) override;

private:
    eng::Coroutine RecoverAtEndOfFrame();

    bool hasPutPool_ = false;
};

}  // namespace wg
