#pragma once
// Switches a monster's walking animation between its front and back states.
// The attack values exist in the enumeration but are never played.
#include <string_view>

#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

namespace wg {

enum class EnemyAnimEnum : int {
    None = 0,
    FrontMove = 1,
    BackMove = 2,
    FrontAtk = 3,
    BackAtk = 4,
};

class EnemyAnim : public eng::Component {
public:
    // The authored animation states.
    static constexpr std::string_view FrontMoveAnimName = "FromMove";
    static constexpr std::string_view BackMoveAnimName = "BackMove";

    // Each plays its state only when it is not the current one.
    void PlayFrontMove();
    void PlayBackMove();
    EnemyAnimEnum curEnemyAnim() const { return curEnemyAnim_; }

    ENG_REFLECT_EMPTY(EnemyAnim)

protected:
    void Awake() override;

private:
    void Play(EnemyAnimEnum anim, std::string_view state);

    eng::Handle<eng::Animator> animator_;  // on this node or a child
    EnemyAnimEnum curEnemyAnim_ = EnemyAnimEnum::None;
};

}  // namespace wg
