#pragma once
// The lasting magic circle around its owner. It follows the owner, may turn
// with the owner's heading, and hurts in two ways: an entity whose box enters
// it is hit at once unless it entered less than a second ago (the enter
// cool-down), and every damageInterval seconds each entity touching its box
// whose centre lies within the circle's radius is hit (the pulse). It grows
// with the range addition when its skill levels up, and ends its skill after
// removeInTime when that is set. Its skill returns it to the pool.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "skill/effects/SkillEffect.h"

namespace wg {

class SkillEffect_MagicCircle : public SkillEffect {
public:
    // Seconds during which an entity that entered gets no further entry hit.
    static constexpr float kEnterCoolDown = 1.0f;

    void Init(Entity& owner, BaseSkill& skill, std::string poolName);
    void OnLvUp(int lv);
    // Back to the pool: its skill was removed.
    void Release() { ReturnToPool(); }

    float radiusSqrt() const { return radiusSqrt_; }
    float lifeTime() const { return lifeTime_; }
    // Seconds of enter cool-down left for `entity`, 0 when none runs.
    float EnterCoolDownOf(const Entity& entity) const;

    ENG_REFLECT_EMPTY(SkillEffect_MagicCircle)

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnEffectUpdate(float dt) override;
    void OnBoxEnter(QuadTreeColliderBox& own, QuadTreeColliderBox* other) override;

private:
    struct EnterCoolDown {
        eng::Handle<Entity> entity;
        float left = 0.0f;  // seconds
    };

    void StopListeningToSkill();
    void UpdateRadius();
    void StepEnterCoolDowns(float dt);
    void Pulse();

    eng::Handle<BaseSkill> listenedSkill_;
    eng::Vec3 templateScale_ = eng::Vec3::One();
    float damageIntervalTime_ = 0.0f;
    float lifeTime_ = 0.0f;
    float radiusSqrt_ = 0.0f;
    bool needRemoveInTime_ = false;
    bool needSyncMoveDirRotation_ = false;
    // In order of entry, so cool-downs end in a fixed order.
    std::vector<EnterCoolDown> colliderEnterTimes_;
    // Gathered before hitting: a hit may end a contact while the set is walked.
    std::vector<eng::Handle<Entity>> onDamageEnemyList_;
};

}  // namespace wg
