#pragma once
// The floating "-N" cost label: shows its text, plays the node's animation
// once and destroys itself when the animation's first play-through has ended.
// Sits on a node with an eng::Animator and an eng::ui::Text.
#include <string>

#include "engine/coro/Coroutine.h"
#include "engine/scene/Component.h"

namespace wg {

class DecCost : public eng::Component {
public:
    void Init(std::string num);

private:
    eng::Coroutine DestroyAtAnimationEnd();
};

}  // namespace wg
