#include "entity/FloatingRise.h"

#include "engine/anim/Ease.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "framework/PoolManager.h"

namespace wg {

void FloatingRise::PlayUpAnim() {
    from_ = transform().position();
    elapsed_ = 0.0f;
    rising_ = true;
    ++riseCount_;
    Show(0.0f);
}

void FloatingRise::Update() {
    if (!rising_) return;
    elapsed_ += eng::Runtime::Get().time().deltaTime();
    const float t = riseSeconds > 0.0f && elapsed_ < riseSeconds ? elapsed_ / riseSeconds : 1.0f;
    Show(t);
    if (t < 1.0f) return;
    rising_ = false;
    OnPlayUpEnd();
}

void FloatingRise::Show(float t) {
    const float eased = eng::Evaluate(eng::kDefaultEase, t);
    transform().SetPosition(from_ + eng::Vec3{0.0f, riseHeight * eased, 0.0f});
    // Opaque for most of its time, so that it can be read over a crowd; then
    // fading out. Paced by time, not by the eased rise, which is mostly over early.
    constexpr float kFadeFrom = 0.6f;
    SetAlpha(t < kFadeFrom ? 1.0f : (1.0f - t) / (1.0f - kFadeFrom));
}

void FloatingRise::OnPlayUpEnd() {
    if (PoolManager* pools = PoolManager::Instance()) {
        pools->PutPoolGo(poolName_, gameObject());
        return;
    }
    eng::Destroy(gameObject());
}

}  // namespace wg
