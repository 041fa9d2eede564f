/*
 * Runs a projectile's flight from firing to its return to the pool. Init copies the skill's
 * settings into per-flight fields, and the firing skill may then set a direction or target. Each
 * frame in play the life rule goes first and the movement step second, while hits arrive
 * separately through the collider box. Every ending goes through RecoverySelf, whose dead flag
 * also silences later updates and hits.
 */
#include "skill/bullet/Bullet.h"

#include <memory>

#include "battle/BattleManager.h"
#include "collision/QuadTreeColliderBox.h"
#include "engine/math/PortableMath.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "entity/Buff.h"
#include "entity/Entity.h"
#include "skill/BaseSkill.h"
#include "skill/ISkillWorld.h"
#include "skill/bullet/BulletMovement.h"
#include "skill/weapons/SkillShots.h"

namespace wg {

namespace {

// Touching edges count as overlap, so a box exactly on the camera's border is still inside.
bool Overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

// The wall a point has crossed: the first of left, bottom, right, top that
// holds, as the inward normal; zero inside.
eng::Vec2 WallNormal(eng::Vec2 p, const eng::Rect& wall) {
    if (p.x < wall.x) return {1.0f, 0.0f};
    if (p.y < wall.y) return {0.0f, 1.0f};
    if (p.x > wall.xMax()) return {-1.0f, 0.0f};
    if (p.y > wall.yMax()) return {0.0f, -1.0f};
    return {};
}

// Mirrors the direction about the wall; the normal must have unit length. Direction (0.6, 0.8) at
// the right wall, normal (-1, 0), becomes (-0.6, 0.8).
eng::Vec2 Reflect(eng::Vec2 dir, eng::Vec2 normal) { return dir - normal * (2.0f * eng::Vec2::Dot(dir, normal)); }

}  // namespace

void Bullet::Awake() {
    movement_ = eng::Handle<BulletBaseMovement>(gameObject().GetComponent<BulletBaseMovement>());
    colliderBox_ = eng::Handle<QuadTreeColliderBox>(gameObject().GetComponent<QuadTreeColliderBox>());
    // Listening for the object's whole life, not per activation: a pooled
    // bullet is shown and hidden every flight, and a listener costs heap
    // allocations. A hidden box reports nothing, and a dead bullet ignores hits.
    if (QuadTreeColliderBox* box = colliderBox_.Get())
        hits_ =
            box->OnColliderEnterEvent.Subscribe([this](QuadTreeColliderBox* const& other) { OnColliderEnter(other); });
}

BulletBaseMovement* Bullet::movement() const { return movement_.Get(); }

void Bullet::Init(Entity& owner, BaseSkill& skill, std::string_view poolName) {
    curSkill_ = skill;
    config_ = &skill.GetSkillConfig();
    poolName_.assign(poolName);
    isDead_ = false;
    // The owner only decides the collider layer here and is not kept; later damage and additions
    // come from the skill.
    if (QuadTreeColliderBox* box = colliderBox_.Get())
        box->SetColliderLayerEnum(owner.IsPlayer() ? ColliderLayerEnum::PlayerEffect : ColliderLayerEnum::EnemyEffect);
    // Runs last because it reads the config and skill stored above.
    OnInit();
}

void Bullet::OnInit() {
    const SkillConfig& config = *config_;
    recoveryDuration_ = config.recoveryDuration;
    recoveryOutOfCamera_ = config.recoveryOutOfCamera;
    bounceWall_ = config.bounceWall;
    autoSyncMoveDirRotation_ = config.autoSyncMoveDirRotation;
    lastBounceWallNormal_ = {};
    moveSpeed_ = config.bulletMoveSpeed;
    // The addition is a fraction: speed 8 with 0.25 becomes 10.
    if (config.bulletMoveSpeedAddition)
        moveSpeed_ *= 1.0f + curSkill_->GetAllAdditionCount(AdditionType::BulletSpeedUpPercent);
    moveTarget_.Reset();
    curColliderEnemyCount_ = 0;
    if (BulletBaseMovement* movement = movement_.Get()) {
        // The config gives acceleration as one vector, while the movement wants a unit direction
        // and a rate. A zero vector has no direction, so the test avoids dividing by zero.
        const float rate = config.moveAccel.Length();
        movement->SetMoveAccel(rate > 0.0f ? config.moveAccel * (1.0f / rate) : eng::Vec3{}, rate);
        // A zero direction clears the velocity left from the last flight. The bullet stands still
        // until SetMoveDir is called.
        movement->SetMoveDirAndSpeed({}, moveSpeed_);
    }
}

void Bullet::SetMoveDir(eng::Vec3 dir) {
    BulletBaseMovement* movement = movement_.Get();
    if (movement == nullptr) return;
    movement->SetMoveDirAndSpeed(dir, moveSpeed_);
    SyncMoveDirRotation();
}

void Bullet::SetMoveTarget(Entity* target) {
    moveTarget_ = target;
    ForceMoveTargetDir();
}

void Bullet::SetMoveAngleSpeed(float speed) {
    if (BulletBaseMovement* movement = movement_.Get()) movement->SetMoveAngleSpeed(speed);
}

void Bullet::ForceMoveTargetDir() {
    const Entity* target = moveTarget_.Get();
    // A dead or vanished target leaves the current direction untouched.
    if (target == nullptr || target->IsDead()) return;
    // Depth is dropped, so homing stays in the plane even when the two stand at different z.
    const eng::Vec2 dir = (target->transform().position() - transform().position()).xy().Normalized();
    SetMoveDir(eng::Vec3(dir));
}

void Bullet::SyncMoveDirRotation() {
    const BulletBaseMovement* movement = movement_.Get();
    if (!autoSyncMoveDirRotation_ || movement == nullptr) return;
    // Zero degrees points along +x: a velocity of (0, 5) turns the bullet to 90.
    const eng::Vec3 v = movement->finalSpeed();
    transform().SetRotation(eng::math::RadToDeg(eng::math::Atan2(v.y, v.x)));
}

void Bullet::RecoverySelf() {
    if (isDead_) return;
    // Set before the object goes back, so a repeated call during the return stops at the check
    // above.
    isDead_ = true;
    moveTarget_.Reset();
    PutBack(gameObject(), poolName_);
}

HitResult Bullet::GetHitResult(const Entity& entity) {
    return curSkill_->CreateHitResult(transform().position(), entity.transform().position());
}

void Bullet::OnColliderEnemy(Entity& enemy) {
    // The damage may destroy the enemy, so it is reached through a handle afterwards and looked up
    // again for each buff.
    const eng::Handle<Entity> target(&enemy);
    enemy.OnDamage(GetHitResult(enemy));
    BaseSkill* skill = curSkill_.Get();
    for (const BuffConfig& buffConfig : config_->buffList) {
        Entity* alive = target.Get();
        if (alive == nullptr || skill == nullptr) return;
        // A buff of this type that is already running is extended instead of stacked; a new one is
        // taken only when that fails.
        if (alive->ExtendRunningBuff(buffConfig.type, Buff::Duration(skill, buffConfig))) continue;
        std::unique_ptr<Buff> buff = alive->TakeBuff();
        buff->Init(skill, buffConfig);
        alive->AddBuff(std::move(buff));
    }
}

void Bullet::OnColliderEnter(QuadTreeColliderBox* other) {
    if (isDead_ || other == nullptr || !curSkill_) return;
    Entity* entity = other->gameObject().GetComponent<Entity>();
    if (entity == nullptr) return;
    // Counts contacts rather than different enemies: one that leaves the box and enters again
    // counts twice.
    ++curColliderEnemyCount_;
    OnColliderEnemy(*entity);
    int limit = config_->recoveryOnColliderCount;
    // Zero means no limit, and additions don't change that. A limit of 2 with an addition of 1
    // ends the flight on the third hit. The skill is tested again because the hit just dealt may
    // have removed it.
    if (limit > 0 && curSkill_)
        limit += static_cast<int>(curSkill_->GetAllAdditionCount(AdditionType::AtkEnemyCountUp));
    if (limit != 0 && curColliderEnemyCount_ >= limit) RecoverySelf();
}

void Bullet::Update() {
    if (isDead_) return;
    const BattleManager* battle = BattleManager::Instance();
    if (battle == nullptr || !battle->IsInPlay()) return;
    const float dt = eng::Runtime::Get().time().deltaTime();
    OnUpdate(dt);
    // The life rule may have returned the bullet to its pool, and a pooled bullet must not be
    // moved.
    if (isDead_) return;
    if (BulletBaseMovement* movement = movement_.Get()) movement->OnUpdate(dt);
}

void Bullet::OnUpdate(float dt) {
    // The skill's node went with its owner: nothing can roll this bullet's damage.
    if (!curSkill_) {
        RecoverySelf();
        return;
    }
    recoveryDuration_ -= dt;
    if (recoveryDuration_ <= 0.0f) RecoverySelf();
    if (isDead_) return;
    // Homing re-aims before the movement step, so the bullet flies toward the target's current
    // position.
    ForceMoveTargetDir();
    const ISkillWorld* world = ISkillWorld::Current();
    if (world == nullptr) return;
    const eng::Rect camera = world->CameraBound();
    if (recoveryOutOfCamera_ && OutOfCamera(camera)) {
        RecoverySelf();
        return;
    }
    if (bounceWall_ && movement_) BounceWall(camera);
}

bool Bullet::OutOfCamera(const eng::Rect& camera) const {
    // With a box, the bullet leaves only when its whole box is outside; without one, its centre
    // decides.
    if (QuadTreeColliderBox* box = colliderBox_.Get()) return !Overlaps(box->UpdateAABBRect(), camera);
    return !camera.Contains(transform().position().xy());
}

void Bullet::BounceWall(const eng::Rect& camera) {
    const eng::Vec2 normal = WallNormal(transform().position().xy(), camera);
    // A bullet may stay beyond the wall for some frames after bouncing, and reflecting again would
    // send it back out. Once inside, the stored normal becomes zero, so the same wall can bounce
    // it again.
    if (normal == lastBounceWallNormal_) return;
    lastBounceWallNormal_ = normal;
    if (normal == eng::Vec2{}) return;
    BulletBaseMovement& movement = *movement_.Get();
    movement.SetMoveDir(eng::Vec3(Reflect(movement.moveDir().xy(), normal)));
    SyncMoveDirRotation();
}

}  // namespace wg
