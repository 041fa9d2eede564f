#pragma once
// A meteorite: falls in from the upper left at 45 degrees onto the point it
// was aimed at, then plays its blast and returns to its pool when the blast
// has played. Every opposing entity whose box enters the meteorite's box is
// hit once per entry; the box is live during the fall only when authored so.
#include <string>

#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "skill/effects/SkillEffect.h"

namespace wg {

class SkillEffect_Meteorite : public SkillEffect {
public:
    std::string FXStartAnim = "FX_MeteoriteSmall";     // authored: the fall
    std::string FXBoomAnim = "FX_MeteoriteSmallBoom";  // authored: the blast
    bool boxLiveInFall = false;                        // authored

    void Init(Entity& entity, BaseSkill& skill, std::string poolName);
    // Starts the fall onto `pos`, one camera width up and to the left of it.
    void SetEndPosAndPlayAnim(eng::Vec3 pos);

    bool inMove() const { return inMove_; }
    float moveSpeed() const { return moveSpeed_; }
    eng::Vec3 endPos() const { return endPos_; }

    ENG_REFLECT(SkillEffect_Meteorite, FXStartAnim, FXBoomAnim, boxLiveInFall)

protected:
    void OnEffectUpdate(float dt) override;
    void OnBoxEnter(QuadTreeColliderBox& own, QuadTreeColliderBox* other) override;

private:
    void OnMoveToEndPos();

    float moveSpeed_ = 0.0f;  // world units per second
    eng::Vec3 endPos_;
    bool inMove_ = false;
};

}  // namespace wg
