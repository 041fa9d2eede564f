#pragma once
// A monster: an entity built from a MonsterConfig, placed and stepped once per
// frame by the battle scene while the battle is in play. It walks at the hero
// (or along its spawn direction) through its crowd agent, is pushed back by
// hits, hurts the hero it touches at its contact interval, flashes when hit,
// can be frozen, leaves silently when it lived or stayed out of view too long,
// and on death dissolves, counts as a kill, drops its loot and may end the battle.
//
// Per-monster state is kept small: the pushes live in a fixed array, and a
// step allocates nothing.
#include <array>
#include <cstdint>
#include <string>

#include "battle/MonsterConfig.h"
#include "crowd/CrowdTypes.h"
#include "engine/coro/Coroutine.h"
#include "engine/json/Reflect.h"
#include "entity/Entity.h"
#include "entity/ForceVelocity.h"

namespace eng::render {
class SpriteRenderer;
}

namespace wg {

class EnemyAnim;
class QuadTreeColliderBox;

class Enemy : public Entity {
public:
    static constexpr float DeadFadeStart = 0.0f;
    static constexpr float DeadFadeEnd = 1.0f;
    static constexpr float DeadDropItemTime = 0.65f;  // seconds from death to the drop
    static constexpr float DeadFadeDuration = 1.0f;   // seconds from death to removal
    static constexpr float KillToWinRemoveTime = 0.1f;
    static constexpr float MinLifeTime = 3.0f;       // age before the out-of-view count runs
    static constexpr float MinOutCameraTime = 3.0f;  // out of view this long: removed
    static constexpr float HitFlashRiseTime = 0.1f;
    static constexpr float HitFlashFallTime = 0.1f;
    // Pushes held at once; a further push replaces the oldest.
    static constexpr int MaxForceCount = 4;

    // Authored: path of the shadow child, hidden at death; empty: none.
    std::string shadowGo;
    // Authored: path of the picture child; empty: the first sprite on the node or below.
    std::string spriteTransform;
    // Authored: the body's radius in the crowd, world units.
    float agentRadius = 0.4f;

    // The record, set by the battle scene before Init.
    void InitMonsterConfig(const MonsterConfig& config) { monsterConfig_ = &config; }
    void Init() override;

    void AddBuff(std::unique_ptr<Buff> buff) override;
    eng::Vec3 GetLastMoveDir() const override { return lastMoveDir_; }
    void OnDamage(const HitResult& result) override;
    void OnDead() override;

    // Faces and animates along `moveDir`; a non-zero one becomes the walking direction.
    void SetMoveDir(eng::Vec3 moveDir);
    void AddForce(const ForceVelocity& force);
    void OnFrozenStart(Buff& buff);
    void OnFrozenEnd(Buff& buff);

    // The frame step, called by the battle scene.
    void OnUpdate(float dt);

    // Pays (gainNow: straight into the takings, chests excepted) or drops the loot.
    void DropBattleItem(bool gainNow = false);
    // Hands the monster to the battle scene for removal.
    void RemoveSelf();
    // Removal without death: no kill, no loot, no fade.
    void RemoveSelfNow();

    const MonsterConfig* monsterConfig() const { return monsterConfig_; }
    float moveSpeed() const { return moveSpeed_; }
    float maxMoveSpeed() const { return maxMoveSpeed_; }
    float lifeTime() const { return lifeTime_; }
    float outCameraTime() const { return outCameraTime_; }
    bool IsFrozen() const { return frozen_; }
    int ForceCount() const { return forceCount_; }
    // The hero while its body box touches this monster's box.
    Entity* hitPlayer() const { return hitPlayer_.Get(); }
    crowd::AgentId agentId() const { return agentId_; }
    // Identifies this monster object in boss hp reports.
    int UniqueId() const;

    ENG_REFLECT(Enemy, firePosTransform, frozenTransform, shadowGo, spriteTransform, agentRadius)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitEnemy();
    void InitSkill();
    void UpdateMoveDir();
    void Move(float dt);
    void MoveByForces(float dt);
    bool CheckOutCamera(float dt);
    void StepContactDamage(float dt);
    void RemoveSilently();
    void StartHitFlash();
    void StepHitFlash(float dt);
    void StopHitFlash();
    void OnColliderEnter(QuadTreeColliderBox* other);
    void OnColliderExit(QuadTreeColliderBox* other);
    eng::Coroutine DeathSequence();
    eng::Coroutine KillToWinSequence();
    void ReleaseAgent();

    const MonsterConfig* monsterConfig_ = nullptr;  // config records live for the whole process
    eng::Handle<QuadTreeColliderBox> colliderBox_;
    eng::Handle<EnemyAnim> anim_;
    eng::Handle<eng::render::SpriteRenderer> sprite_;
    eng::Handle<eng::GameObject> shadow_;
    eng::Handle<Entity> hitPlayer_;
    eng::Vec3 lastMoveDir_{1.0f, 0.0f, 0.0f};
    std::array<ForceVelocity, MaxForceCount> forceList_{};
    int forceCount_ = 0;
    crowd::AgentId agentId_;  // null until Init
    float lifeTime_ = 0.0f;
    float outCameraTime_ = 0.0f;
    float damageDt_ = 0.0f;
    float moveSpeed_ = 0.0f;
    float maxMoveSpeed_ = 0.0f;
    float hitFlashTime_ = -1.0f;  // seconds into the running flash, -1 when none
    bool canDamagePlayerNextCollider_ = false;
    bool needCheckOutCamera_ = false;
    bool needCheckLifeRecovery_ = false;
    bool frozen_ = false;
};

}  // namespace wg
