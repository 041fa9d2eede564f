#include "skill/weapons/MagicElf.h"

#include "battle/BattleManager.h"
#include "collision/QuadTreeColliderBox.h"
#include "engine/anim/TweenManager.h"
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
    transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    ScaleTo(1.0f, false);
}

void SkillEffect_MagicElves::OnDisable() { eng::Runtime::Get().tweens().Kill(scale_); }

void SkillEffect_MagicElves::Init(BaseSkill& skill, Entity& owner) {
    skill_ = skill;
    returned_ = false;
    if (QuadTreeColliderBox* box = colliderBox_.Get())
        box->SetColliderLayerEnum(owner.IsPlayer() ? ColliderLayerEnum::PlayerEffect : ColliderLayerEnum::EnemyEffect);
}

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
    const eng::math::SineCosine sc = eng::math::SinCos(eng::math::DegToRad(curAngle_));
    transform().SetPosition(entity->transform().position() + eng::Vec3{sc.cosine * radius_, sc.sine * radius_, 0.0f});
}

void SkillEffect_MagicElves::Update() {
    if (returned_) return;
    const BattleManager* battle = BattleManager::Instance();
    if (battle == nullptr || !battle->IsInPlay()) return;
    if (!followEntity_ || !skill_) {
        ReturnToPool();
        return;
    }
    const float dt = eng::Runtime::Get().time().deltaTime();
    if (!isHide_ && !skill_->GetSkillConfig().isSuper) {
        dtTime_ += dt;
        if (dtTime_ >= recoveryDuration_) {
            isHide_ = true;
            ScaleTo(0.0f, true);
            return;
        }
    }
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
    eng::TweenManager& tweens = eng::Runtime::Get().tweens();
    tweens.Kill(scale_);
    const eng::Handle<SkillEffect_MagicElves> self(this);
    const float from = transform().localScale().x;
    scale_ = tweens
                 .To(
                     eng::TweenTarget{this, [self] { return self.IsAlive(); }}, [] { return 0.0f; },
                     [self, from, scale](float t) {
                         if (!self) return;
                         const float s = from + (scale - from) * t;
                         self->transform().SetLocalScale({s, s, 1.0f});
                     },
                     1.0f, kScaleSeconds)
                 .OnComplete([self, thenReturn] {
                     if (self && thenReturn) self->ReturnToPool();
                 });
}

void SkillEffect_MagicElves::ReturnToPool() {
    if (returned_) return;
    returned_ = true;
    followEntity_.Reset();
    PutBack(gameObject(), poolName_);
}

}  // namespace wg
