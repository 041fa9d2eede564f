#pragma once
// The magic circle: one lasting circle around its owner while the skill is
// held, with its sound looping; no shots. The circle lives in the entity
// layer and goes back to its pool when the skill is removed.
#include "engine/core/Handle.h"
#include "skill/BaseSkill.h"

namespace wg {

class SkillEffect_MagicCircle;

class Skill_MagicCircle : public BaseSkill {
public:
    // Null before the template has loaded, or when the pool gave none.
    SkillEffect_MagicCircle* curEffect() const { return curEffect_.Get(); }

protected:
    void OnCreate() override;
    void OnCreateEnd() override;
    void OnRemoveSkill() override;

private:
    void ReleaseCircle();

    eng::Handle<SkillEffect_MagicCircle> curEffect_;
};

}  // namespace wg
