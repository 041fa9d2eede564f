/*
 * OnEnable starts the animation and sets waiting_, then LateUpdate polls the animator each frame
 * until the end and hands the object over once.
 */
#include "framework/AnimEndPutPool.h"

#include "engine/core/Log.h"
#include "framework/PoolManager.h"

namespace wg {

void AnimEndPutPool::Awake() { animator_ = eng::Handle<eng::Animator>(gameObject().GetComponent<eng::Animator>()); }

void AnimEndPutPool::OnEnable() { Replay(); }

void AnimEndPutPool::Replay() {
    // An animator added after this component is found at the first showing.
    if (!animator_) Awake();
    eng::Animator* animator = animator_.Get();
    if (animator == nullptr) {
        eng::Log::Error("特效缺少动画组件 {}", gameObject().name());
        return;
    }
    animator->Play(animName, true);
    waiting_ = true;
    ++showCount_;
}

void AnimEndPutPool::LateUpdate() {
    if (!waiting_) return;
    const eng::Animator* animator = animator_.Get();
    // An animator that has gone away counts as finished, so the object does not wait forever.
    if (animator != nullptr && !(animator->HasClips() && animator->NormalizedTime() >= 1.0f)) return;
    waiting_ = false;
    if (PoolManager* pools = PoolManager::Instance()) {
        pools->PutPoolGo(poolName, gameObject());
    } else {
        // With no pool manager to take it, the object would otherwise stay active.
        eng::Destroy(gameObject());
    }
}

}  // namespace wg
