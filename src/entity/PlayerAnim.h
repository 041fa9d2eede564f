#pragma once
// Switches the hero's picture between idle, walk and dead. Each switch to the
// state already shown does nothing; idle and walk loop, dead plays once. The
// states name the hero's animation clips when it has an animator, and its
// sprites otherwise (the dead state dims the idle picture).
#include <string>

#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
}
namespace eng::render {
class SpriteRenderer;
}

namespace wg {

enum class PlayerAnimState : int { Idle = 1, Walk = 2, Dead = 3 };

class PlayerAnim : public eng::Component {
public:
    std::string walkAnimName;  // authored
    std::string idleAnimName;  // authored
    std::string deadAnimName;  // authored; empty: the idle picture, dimmed

    ENG_REFLECT(PlayerAnim, walkAnimName, idleAnimName, deadAnimName)

    void PlayIdleAnim();
    void PlayWalkAnim();
    void PlayDeadAnim();
    PlayerAnimState playerAnimState() const { return state_; }
    // Shows the current state again, after its names changed.
    void ShowCurrent();

protected:
    void Awake() override;
    void Start() override;

private:
    void Show(PlayerAnimState state, const std::string& name);

    eng::Handle<eng::Animator> animator_;
    eng::Handle<eng::render::SpriteRenderer> sprite_;
    PlayerAnimState state_ = PlayerAnimState::Idle;
};

}  // namespace wg
