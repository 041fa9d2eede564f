/*
 * Runs a skeleton at a target and swaps it for a blast on contact. Two pieces of state hold the
 * phase: the skeleton child's active flag tells the frame step whether to run or to wait for the
 * blast, and isMove_ decides which of the two boxes may act. Init shows the runner but leaves it
 * standing, so MoveToEnemy has to follow. Contact clears isMove_ and shows the bomb, whose
 * finished animation returns the effect.
 */
#include "skill/effects/SkillEffectSkeletonBomb.h"

#include "collision/QuadTreeColliderBox.h"
#include "collision/RectOverlap.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "entity/Entity.h"
#include "skill/BaseSkill.h"
#include "skill/ISkillWorld.h"

namespace wg {

// Does not call the base Awake, which would listen to a box of its own choosing: together with the
// two subscriptions here that would exceed kMaxBoxes.
void SkillEffect_SkeletonBomb::Awake() {
    eng::GameObject* skeleton = gameObject().Find(skeletonTransform);
    eng::GameObject* bomb = gameObject().Find(fxBombTransform);
    if (skeleton == nullptr || bomb == nullptr) {
        eng::Log::Error("骷髅炸弹缺少节点 {} / {}: {}", skeletonTransform, fxBombTransform, gameObject().name());
        // Leaves the handles empty, so OnEffectUpdate finds neither runner nor animator and
        // returns the effect on its first step.
        return;
    }
    skeleton_ = skeleton->handle();
    fxBomb_ = bomb->handle();
    skeletonColliderBox_ = skeleton->GetComponent<QuadTreeColliderBox>();
    fxBombColliderBox_ = bomb->GetComponent<QuadTreeColliderBox>();
    bombAnim_ = bomb->GetComponent<eng::Animator>();
    ListenForEnter(skeletonColliderBox_.Get());
    ListenForEnter(fxBombColliderBox_.Get());
}

void SkillEffect_SkeletonBomb::Init(Entity& owner, BaseSkill& skill, std::string poolName) {
    InitEffect(owner, skill, std::move(poolName));
    moveSpeed_ = skill.GetSkillConfig().bulletMoveSpeed;
    isMove_ = false;
    target_ = {};
    SetSide(skeletonColliderBox_.Get());
    SetSide(fxBombColliderBox_.Get());
    PlayRunAnim();
}

void SkillEffect_SkeletonBomb::MoveToEnemy(Entity& enemy) {
    isMove_ = true;
    target_ = enemy.gameObject().handle();
    const eng::Vec2 dir = (enemy.transform().position() - transform().position()).xy().Normalized();
    // Stored now, so the skeleton has a heading even if the target's node is gone before the first
    // step.
    lastMoveDir_ = eng::Vec3(dir);
    // Forced, because the explosion resets the scale without touching isFaceRight_, and a reused
    // skeleton's stored facing may therefore not match its scale.
    SetFlip(dir.x, true);
}

void SkillEffect_SkeletonBomb::SetFlip(float x, bool force) {
    const bool faceRight = x >= 0.0f;
    if (!force && faceRight == isFaceRight_) return;
    isFaceRight_ = faceRight;
    transform().SetLocalScale({faceRight ? 1.0f : -1.0f, 1.0f, 1.0f});
}

void SkillEffect_SkeletonBomb::PlayRunAnim() {
    if (eng::GameObject* skeleton = skeleton_.Get()) skeleton->SetActive(true);
    if (eng::GameObject* bomb = fxBomb_.Get()) bomb->SetActive(false);
}

void SkillEffect_SkeletonBomb::PlayBombAnim() {
    if (eng::GameObject* skeleton = skeleton_.Get()) skeleton->SetActive(false);
    if (eng::GameObject* bomb = fxBomb_.Get()) bomb->SetActive(true);
    if (eng::Animator* anim = bombAnim_.Get()) anim->Play(bombAnimName, true);
    if (BaseSkill* s = skill()) s->PlaySkillAudio(false);
}

void SkillEffect_SkeletonBomb::OnEffectUpdate(float dt) {
    eng::GameObject* skeleton = skeleton_.Get();
    const bool running = skeleton != nullptr && skeleton->activeSelf();
    // The blast is waited for before the battle test below, so it can finish and return while the
    // battle is not in play.
    if (!running) {
        if (PlayedThrough(bombAnim_.Get())) ReturnToPool();
        return;
    }
    if (!BattleInPlay() || !isMove_) return;
    if (const eng::GameObject* target = target_.Get()) {
        const eng::Vec2 d = (target->transform().position() - transform().position()).xy();
        SetFlip(d.x, false);
        lastMoveDir_ = eng::Vec3(d.Normalized());
    }
    transform().Translate(lastMoveDir_ * (moveSpeed_ * dt));
    QuadTreeColliderBox* box = skeletonColliderBox_.Get();
    const ISkillWorld* world = ISkillWorld::Current();
    if (box != nullptr && world != nullptr && !RectsOverlap(box->UpdateAABBRect(), world->CameraBound()))
        ReturnToPool();
}

void SkillEffect_SkeletonBomb::OnBoxEnter(QuadTreeColliderBox& own, QuadTreeColliderBox* other) {
    Entity* target = HitTargetOf(other);
    if (target == nullptr) return;
    // The runner's box only sets off the blast and deals no damage itself; hits come from entries
    // into the bomb's box.
    if (&own == skeletonColliderBox_.Get()) {
        if (!isMove_) return;
        // Cleared before the bomb is activated, because an entry into its box counts only while
        // isMove_ is false.
        isMove_ = false;
        // Undoes the mirroring of a run to the left, so the blast plays unflipped.
        transform().SetLocalScale(eng::Vec3::One());
        PlayBombAnim();
        return;
    }
    if (!isMove_) Hit(*target, transform().position());
}

}  // namespace wg
