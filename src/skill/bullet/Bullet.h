#pragma once
// One pooled projectile or hit area of a skill. It hits what its collider box
// touches (a hero's bullet meets monsters, a monster's the hero), puts the
// skill's buffs on whom it hits, and goes back to its pool when its life time
// ends, when it has hit enough, or when it leaves the camera. Init resets every
// per-flight field, so nothing survives from an earlier flight.
//
// Owner, skill and homing target are held by handle: a bullet whose skill is
// gone (its owner died) returns to its pool at its next step and hits nothing;
// a homing bullet whose target died flies on in its last direction.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "entity/HitResult.h"

namespace wg {

class BaseSkill;
class BulletBaseMovement;
class Entity;
class QuadTreeColliderBox;
struct SkillConfig;

class Bullet : public eng::Component {
public:
    // A fresh flight for `skill` of `owner`; the bullet returns to `poolName`.
    void Init(Entity& owner, BaseSkill& skill, std::string_view poolName);
    // Unit direction; without a movement the bullet stays where it is.
    void SetMoveDir(eng::Vec3 dir);
    // Homes on the target while it lives (null: no target).
    void SetMoveTarget(Entity* target);
    void SetMoveAngleSpeed(float speed);
    // Back to the pool once, however many reasons arrive in one frame.
    void RecoverySelf();
    // A hit on `entity` with a fresh damage roll; the skill must still exist.
    HitResult GetHitResult(const Entity& entity);

    bool isDead() const { return isDead_; }
    float recoveryDuration() const { return recoveryDuration_; }
    int curColliderEnemyCount() const { return curColliderEnemyCount_; }
    float moveSpeed() const { return moveSpeed_; }
    BulletBaseMovement* movement() const;
    Entity* moveTarget() const { return moveTarget_.Get(); }

protected:
    virtual void OnInit();
    virtual void OnColliderEnemy(Entity& enemy);
    virtual void OnColliderEnter(QuadTreeColliderBox* other);
    // The life rule, each frame in play.
    virtual void OnUpdate(float dt);

    void Awake() override;
    void Update() override;

private:
    void ForceMoveTargetDir();
    void SyncMoveDirRotation();
    bool OutOfCamera(const eng::Rect& camera) const;
    void BounceWall(const eng::Rect& camera);

    eng::Handle<BulletBaseMovement> movement_;
    eng::Handle<QuadTreeColliderBox> colliderBox_;
    eng::Subscription hits_;  // the box's enter channel, for the object's life
    eng::Handle<BaseSkill> curSkill_;
    const SkillConfig* config_ = nullptr;  // config records live for the whole process
    std::string poolName_;
    bool isDead_ = true;             // until a skill fires it
    float recoveryDuration_ = 0.0f;  // seconds of life left
    int curColliderEnemyCount_ = 0;
    bool recoveryOutOfCamera_ = false;
    bool bounceWall_ = false;
    bool autoSyncMoveDirRotation_ = false;
    eng::Vec2 lastBounceWallNormal_;
    eng::Handle<Entity> moveTarget_;
    float moveSpeed_ = 0.0f;  // world units per second, after additions
};

}  // namespace wg
