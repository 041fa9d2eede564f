#include "framework/AnimEndPutPool.h"

#include "framework/PoolManager.h"

namespace wg {

void AnimEndPutPool::OnEnable() {
    eng::Animator* animator = gameObject().GetComponent<eng::Animator>();
    if (animator == nullptr) {
        eng::Log::Error("特效缺少动画组件 {}", gameObject().name());
        return;
    }
    animator->Play(animName, true);
    StartCoroutine(ReturnWhenPlayed());
}

eng::Coroutine AnimEndPutPool::ReturnWhenPlayed() {
    // Deactivation (the pool itself) stops this step, so it cannot return twice.
    eng::Handle<eng::Animator> animator(gameObject().GetComponent<eng::Animator>());
    auto playedThrough = [animator] {
        const eng::Animator* a = animator.Get();
        return a == nullptr || (a->HasClips() && a->NormalizedTime() >= 1.0f);
    };
    co_await eng::WaitUntil(playedThrough);
    if (PoolManager* pools = PoolManager::Instance()) {
        pools->PutPoolGo(poolName, gameObject());
    } else {
        eng::Destroy(gameObject());
    }
}

}  // namespace wg
