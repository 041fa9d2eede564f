/*
 * Plays a monster's walking states on the animator found in Awake.
 */
#include "entity/EnemyAnim.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace wg {

void EnemyAnim::Awake() { animator_ = gameObject().GetComponentInChildren<eng::Animator>(true); }

void EnemyAnim::PlayFrontMove() { Play(EnemyAnimEnum::FrontMove, FrontMoveAnimName); }

void EnemyAnim::PlayBackMove() { Play(EnemyAnimEnum::BackMove, BackMoveAnimName); }

void EnemyAnim::Play(EnemyAnimEnum anim, std::string_view state) {
    // Enemy::SetMoveDir asks on every call, so repeats stop here before reaching the animator.
    if (curEnemyAnim_ == anim) return;
    curEnemyAnim_ = anim;
    if (eng::Animator* animator = animator_.Get()) animator->Play(state);
}

}  // namespace wg
