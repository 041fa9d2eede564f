#pragma once
// One orbiting elf of the elves weapon: it circles its entity, hits every
// monster whose box enters its own once per entry, and after its life time
// shrinks away into its pool (a super skill's elves never do). It grows in
// over 0.2 s each time it is shown, on scaled time whatever the battle's
// status, stepped by itself so a ring costs no allocation. An elf whose
// entity is gone goes back to its pool.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace wg {

class BaseSkill;
class Entity;
class QuadTreeColliderBox;

class SkillEffect_MagicElves final : public eng::Component {
public:
    void Init(BaseSkill& skill, Entity& owner);
    // Degrees, world units, seconds, degrees per second.
    void InitConfig(float angle, float radius, float recoveryDuration, float angleSpeed, std::string_view poolName);
    void SetFollowEntity(Entity& entity);
    // Onto its orbit at the current angle.
    void RefreshPos();

    float curAngle() const { return curAngle_; }
    float radius() const { return radius_; }
    bool isHide() const { return isHide_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The grow and shrink, after the frame's other steps as a tween would run.
    void LateUpdate() override;

private:
    void OnColliderEnter(QuadTreeColliderBox* other);
    void ScaleTo(float scale, bool thenReturn);
    void ReturnToPool();

    eng::Handle<QuadTreeColliderBox> colliderBox_;
    eng::Subscription hits_;  // the box's enter channel, for the object's life
    eng::Handle<BaseSkill> skill_;
    eng::Handle<Entity> followEntity_;
    float curAngle_ = 0.0f;
    float radius_ = 0.0f;
    float angleSpeed_ = 0.0f;
    float recoveryDuration_ = 0.0f;
    bool isHide_ = false;
    bool returned_ = true;  // until a skill places it
    float dtTime_ = 0.0f;   // seconds shown
    std::string poolName_;
    // The running grow or shrink.
    float scaleFrom_ = 0.0f;
    float scaleTo_ = 0.0f;
    float scaleElapsed_ = 0.0f;  // seconds
    bool scaling_ = false;
    bool returnAfterScale_ = false;
};

}  // namespace wg
