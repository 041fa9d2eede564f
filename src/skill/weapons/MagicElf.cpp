/*
 * Moves one pooled object round an entity and turns box contacts into damage. Showing it starts
 * the grow, while the skill hands over its handles and orbit through Init, SetFollowEntity and
 * InitConfig. Update advances life and angle only while the battle is in play, and LateUpdate
 * steps the scale regardless. Both can end in ReturnToPool, and returned_ keeps an elf that has
 * gone back from moving or hitting.
 */
#include "skill/weapons/MagicElf.h"

#include "battle/BattleManager.h"
#include "collision/QuadTreeColliderBox.h"
#include "engine/anim/Ease.h"
#include "engine/math/PortableMath.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "entity/Enemy.h"
#include "skill/BaseSkill.h"
#include "skill/weapons/SkillShots.h"

namespace wg {

namespace {

constexpr float kScaleSeconds = 0.2f;
constexpr float kFullTurn = 360.0f;

}  // namespace

void SkillEffect_MagicElves::Awake() {
    colliderBox_ = eng::Handle<QuadTreeColliderBox>(gameObject().GetComponent<QuadTreeColliderBox>());
    // For the object's whole life, as a bullet's: a listener costs allocations, and a hidden box reports nothing.
    if (QuadTreeColliderBox* box = colliderBox_.Get())
        hits_ =
            box->OnColliderEnterEvent.Subscribe([this](QuadTreeColliderBox* const& other) { OnColliderEnter(other); });
}

void SkillEffect_MagicElves::OnEnable() {
    isHide_ = false;
    dtTime_ = 0.0f;
    // Must come before ScaleTo, which takes its starting value from the current x scale.
    transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    ScaleTo(1.0f, false);
}

// Drops a grow or shrink cut short by hiding, so a pending return to the pool does not run later.
void SkillEffect_MagicElves::OnDisable() { scaling_ = false; }

void SkillEffect_MagicElves::Init(BaseSkill& skill, Entity& owner) {
    skill_ = skill;
    returned_ = false;
    if (QuadTreeColliderBox* box = colliderBox_.Get())
        box->SetColliderLayerEnum(owner.IsPlayer() ? ColliderLayerEnum::PlayerEffect : ColliderLayerEnum::EnemyEffect);
}

// Call after SetFollowEntity: the closing RefreshPos places the elf only when it has an entity,
// and otherwise leaves it where it stands.
void SkillEffect_MagicElves::InitConfig(float angle, float radius, float recoveryDuration, float angleSpeed,
                                        std::string_view poolName) {
    curAngle_ = angle;
    radius_ = radius;
    recoveryDuration_ = recoveryDuration;
    angleSpeed_ = angleSpeed;
    poolName_.assign(poolName);
    RefreshPos();
}

void SkillEffect_MagicElves::SetFollowEntity(Entity& entity) { followEntity_ = entity; }

void SkillEffect_MagicElves::RefreshPos() {
    const Entity* entity = followEntity_.Get();
    if (entity == nullptr) return;
    // Angle 0 lies on +x; with radius 2, 90 degrees gives the offset (0, 2).
    const eng::math::SineCosine sc = eng::math::SinCos(eng::math::DegToRad(curAngle_));
    transform().SetPosition(entity->transform().position() + eng::Vec3{sc.cosine * radius_, sc.sine * radius_, 0.0f});
}

void SkillEffect_MagicElves::Update() {
    if (returned_) return;
    const BattleManager* battle = BattleManager::Instance();
    if (battle == nullptr || !battle->IsInPlay()) return;
    // Losing the entity or the skill ends the elf at once, without the shrink.
    if (!followEntity_ || !skill_) {
        ReturnToPool();
        return;
    }
    const float dt = eng::Runtime::Get().time().deltaTime();
    // isHide_ lets the shrink start only once; on later frames the elf goes on orbiting while it
    // shrinks.
    if (!isHide_ && !skill_->GetSkillConfig().isSuper) {
        dtTime_ += dt;
        if (dtTime_ >= recoveryDuration_) {
            isHide_ = true;
            ScaleTo(0.0f, true);
            return;
        }
    }
    // Keeps the angle within one turn, so it does not lose float precision over a long life: 350
    // plus 20 becomes 10.
    curAngle_ = eng::math::Fmod(curAngle_ + angleSpeed_ * dt, kFullTurn);
    RefreshPos();
}

void SkillEffect_MagicElves::OnColliderEnter(QuadTreeColliderBox* other) {
    BaseSkill* skill = skill_.Get();
    if (returned_ || other == nullptr || skill == nullptr) return;
    Enemy* enemy = other->gameObject().GetComponent<Enemy>();
    if (enemy == nullptr) return;
    enemy->OnDamage(skill->CreateHitResult(transform().position(), enemy->transform().position()));
}

void SkillEffect_MagicElves::ScaleTo(float scale, bool thenReturn) {
    scaleFrom_ = transform().localScale().x;
    scaleTo_ = scale;
    scaleElapsed_ = 0.0f;
    scaling_ = true;
    returnAfterScale_ = thenReturn;
}

void SkillEffect_MagicElves::LateUpdate() {
    if (!scaling_) return;
    scaleElapsed_ += eng::Runtime::Get().time().deltaTime();
    // Capped at 1, so a long frame lands exactly on the final scale; 0.1 s in, t is 0.5.
    const float t = scaleElapsed_ < kScaleSeconds ? scaleElapsed_ / kScaleSeconds : 1.0f;
    const float s = scaleFrom_ + (scaleTo_ - scaleFrom_) * eng::Evaluate(eng::kDefaultEase, t);
    transform().SetLocalScale({s, s, 1.0f});
    if (t < 1.0f) return;
    scaling_ = false;
    if (returnAfterScale_) ReturnToPool();
}

void SkillEffect_MagicElves::ReturnToPool() {
    if (returned_) return;
    // Set before PutBack, so a second call cannot put the same object into the pool twice.
    returned_ = true;
    followEntity_.Reset();
    PutBack(gameObject(), poolName_);
}

}  // namespace wg
