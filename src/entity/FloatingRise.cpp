#include "entity/FloatingRise.h"

#include "engine/anim/TweenManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "framework/PoolManager.h"

namespace wg {

void FloatingRise::PlayUpAnim() {
    eng::TweenManager& tweens = eng::Runtime::Get().tweens();
    tweens.Kill(rise_);
    SetAlpha(1.0f);
    const eng::Handle<FloatingRise> self(this);
    const eng::Vec3 from = transform().position();
    const eng::Vec3 to = from + eng::Vec3{0.0f, riseHeight, 0.0f};
    rise_ = tweens
                .To(
                    eng::TweenTarget{this, [self] { return self.IsAlive(); }}, [] { return 0.0f; },
                    [self, from, to](float t) {
                        if (!self) return;
                        self->transform().SetPosition(from + (to - from) * t);
                        // Fully visible for the first half, then fading out.
                        self->SetAlpha(t < 0.5f ? 1.0f : 2.0f * (1.0f - t));
                    },
                    1.0f, riseSeconds)
                .OnComplete([self] {
                    if (self) self->OnPlayUpEnd();
                });
}

bool FloatingRise::IsRising() const { return eng::Runtime::Get().tweens().IsActive(rise_); }

void FloatingRise::OnPlayUpEnd() {
    if (PoolManager* pools = PoolManager::Instance()) {
        pools->PutPoolGo(poolName_, gameObject());
        return;
    }
    eng::Destroy(gameObject());
}

void FloatingRise::OnDisable() { eng::Runtime::Get().tweens().Kill(rise_); }

}  // namespace wg
