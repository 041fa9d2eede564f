#pragma once
// A skeleton that runs at an enemy and explodes on the first one it touches.
// It has two parts: the running skeleton (its box finds the enemy) and the
// bomb (its box hits every opposing entity entering it once per entry, once
// exploded). It returns to its pool when the bomb's animation has played, or
// at once when the running skeleton leaves the camera.
//
// A target that dies leaves its node for a while: the skeleton runs on to
// that node's position while it exists, then straight on.
#include <string>

#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "skill/effects/SkillEffect.h"

namespace eng::render {
class SpriteRenderer;
}

namespace wg {

class SkillEffect_SkeletonBomb : public SkillEffect {
public:
    std::string skeletonTransform = "Skeleton";    // authored: child with the runner's box and picture
    std::string fxBombTransform = "Bomb";          // authored: child with the blast's box and animation
    std::string bombAnimName = "FX_SkeletonBoom";  // authored: the blast's state

    void Init(Entity& owner, BaseSkill& skill, std::string poolName);
    void MoveToEnemy(Entity& enemy);
    // Faces x >= 0 to the right; unless forced, an unchanged facing does nothing.
    void SetFlip(float x, bool force);

    bool isMove() const { return isMove_; }
    bool isFaceRight() const { return isFaceRight_; }
    eng::Vec3 lastMoveDir() const { return lastMoveDir_; }

    ENG_REFLECT(SkillEffect_SkeletonBomb, skeletonTransform, fxBombTransform, bombAnimName)

protected:
    void Awake() override;
    void OnEffectUpdate(float dt) override;
    void OnBoxEnter(QuadTreeColliderBox& own, QuadTreeColliderBox* other) override;

private:
    void PlayRunAnim();
    void PlayBombAnim();

    eng::Handle<eng::GameObject> skeleton_;
    eng::Handle<eng::GameObject> fxBomb_;
    eng::Handle<QuadTreeColliderBox> skeletonColliderBox_;
    eng::Handle<QuadTreeColliderBox> fxBombColliderBox_;
    eng::Handle<eng::Animator> bombAnim_;
    eng::Handle<eng::GameObject> target_;
    eng::Vec3 lastMoveDir_;
    float moveSpeed_ = 0.0f;  // world units per second
    bool isMove_ = false;
    bool isFaceRight_ = true;
};

}  // namespace wg
