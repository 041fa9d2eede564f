/*
 * Keeps the hero's current state and turns it into a clip or a picture. The play methods filter
 * out repeats and pass real changes to Show, which prefers the animator and falls back to the
 * sprite.
 */
#include "entity/PlayerAnim.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace wg {
namespace {

constexpr eng::Color kDeadTint{0.45f, 0.45f, 0.5f, 1.0f};

}  // namespace

void PlayerAnim::Awake() {
    animator_ = eng::Handle<eng::Animator>(gameObject().GetComponentInChildren<eng::Animator>());
    sprite_ =
        eng::Handle<eng::render::SpriteRenderer>(gameObject().GetComponentInChildren<eng::render::SpriteRenderer>());
}

// Calls Show directly because state_ already starts as Idle, so PlayIdleAnim would skip it and
// nothing would be shown.
void PlayerAnim::Start() { Show(PlayerAnimState::Idle, idleAnimName); }

void PlayerAnim::PlayIdleAnim() {
    if (state_ != PlayerAnimState::Idle) Show(PlayerAnimState::Idle, idleAnimName);
}

void PlayerAnim::PlayWalkAnim() {
    if (state_ != PlayerAnimState::Walk) Show(PlayerAnimState::Walk, walkAnimName);
}

void PlayerAnim::PlayDeadAnim() {
    if (state_ != PlayerAnimState::Dead) Show(PlayerAnimState::Dead, deadAnimName);
}

// Bypasses the repeat check of the play methods so that changed names take effect.
void PlayerAnim::ShowCurrent() {
    switch (state_) {
        case PlayerAnimState::Idle: Show(state_, idleAnimName); break;
        case PlayerAnimState::Walk: Show(state_, walkAnimName); break;
        case PlayerAnimState::Dead: Show(state_, deadAnimName); break;
    }
}

void PlayerAnim::Show(PlayerAnimState state, const std::string& name) {
    state_ = state;
    const bool dead = state == PlayerAnimState::Dead;
    // An empty name goes on to the sprite even when there is an animator; that is how a dead state
    // without a clip becomes the dimmed idle picture.
    if (eng::Animator* animator = animator_.Get(); animator != nullptr && !name.empty()) {
        animator->Play(name);
        return;
    }
    eng::render::SpriteRenderer* sprite = sprite_.Get();
    if (sprite == nullptr) return;
    const std::string& picture = dead && name.empty() ? idleAnimName : name;
    if (!picture.empty()) sprite->sprite = picture;
    sprite->color = dead ? kDeadTint : eng::Color::White();
}

}  // namespace wg
