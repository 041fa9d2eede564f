#include "ui/DecCost.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "ui/PanelWidgets.h"

namespace wg {

void DecCost::Init(std::string num) {
    SetTextAt(gameObject(), "", std::move(num));
    StartCoroutine(DestroyAtAnimationEnd());
}

eng::Coroutine DecCost::DestroyAtAnimationEnd() {
    auto* animator = gameObject().GetComponent<eng::Animator>();
    // Without an animation the label has nothing to wait for.
    auto ended = [animator] { return animator == nullptr || animator->NormalizedTime() >= 1.0f; };
    co_await eng::WaitUntil(ended);
    eng::Destroy(gameObject());
}

}  // namespace wg
