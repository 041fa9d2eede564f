/*
 * Runs a strike in two phases told apart by inMove_: while it is set the meteorite flies towards
 * endPos_, and afterwards the blast animation decides when it returns. Init sets speed and side,
 * then SetEndPosAndPlayAnim places the meteorite and starts the fall.
 */
#include "skill/effects/SkillEffectMeteorite.h"

#include "collision/QuadTreeColliderBox.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "entity/Entity.h"
#include "skill/BaseSkill.h"
#include "skill/ISkillWorld.h"

namespace wg {

void SkillEffect_Meteorite::Init(Entity& entity, BaseSkill& skill, std::string poolName) {
    const SkillConfig& config = skill.GetSkillConfig();
    // With the addition enabled, a speed of 10 and an addition of 0.2 give 12.
    moveSpeed_ = config.bulletMoveSpeedAddition
                     ? config.bulletMoveSpeed * (1.0f + skill.GetAllAdditionCount(AdditionType::BulletSpeedUpPercent))
                     : config.bulletMoveSpeed;
    InitEffect(entity, skill, std::move(poolName));
    SetSide(colliderBox());
}

void SkillEffect_Meteorite::SetEndPosAndPlayAnim(eng::Vec3 pos) {
    endPos_ = pos;
    const ISkillWorld* world = ISkillWorld::Current();
    const float w = world != nullptr ? world->CameraBound().width : 0.0f;
    // Without a world the offset is zero, so the first step in play lands at once.
    transform().SetPosition(pos + eng::Vec3{-w, w, 0.0f});
    inMove_ = true;
    if (QuadTreeColliderBox* box = colliderBox()) box->SetEnabled(boxLiveInFall);
    PlayAnim(FXStartAnim);
}

void SkillEffect_Meteorite::OnEffectUpdate(float dt) {
    if (!inMove_) {
        const eng::Animator* anim = animator();
        // The state name is tested too, so a fall animation that has reached its end is not taken
        // for a finished blast.
        if (anim == nullptr || (anim->CurrentStateName() == FXBoomAnim && PlayedThrough(anim))) ReturnToPool();
        return;
    }
    if (!BattleInPlay()) return;
    // A step that would overshoot snaps to the end: 0.5 with 0.3 left compares 0.25 with 0.09 and
    // lands.
    const float step = moveSpeed_ * dt;
    const eng::Vec2 toEnd = (endPos_ - transform().position()).xy();
    // Also at equality, so a zero speed on a zero distance still lands.
    if (step * step >= toEnd.SqrLength()) {
        transform().SetPosition(endPos_);
        OnMoveToEndPos();
        return;
    }
    transform().Translate(eng::Vec3(toEnd.Normalized() * step));
}

void SkillEffect_Meteorite::OnMoveToEndPos() {
    inMove_ = false;
    if (QuadTreeColliderBox* box = colliderBox()) box->SetEnabled(true);
    PlayAnim(FXBoomAnim);
}

void SkillEffect_Meteorite::OnBoxEnter(QuadTreeColliderBox& /*own*/, QuadTreeColliderBox* other) {
    if (Entity* target = HitTargetOf(other)) Hit(*target, transform().position());
}

}  // namespace wg
