/*
 * Plays the authored open or close animation as a tween on the node's scale or on its
 * CanvasGroup's alpha. Opening sets the start value first, while closing carries on from the
 * current one. The completion callback goes to the tween, or runs at once when no animation is
 * chosen.
 */
#include "ui/UIBaseAnimation.h"

#include "engine/anim/TweenManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace wg {
namespace {

void Finish(const std::function<void()>& complete) {
    if (complete) complete();
}

}  // namespace

// The group is added on first use, so only panels that fade need one and the template may leave it
// out.
eng::ui::CanvasGroup& UIBaseAnimation::Group() {
    if (auto* group = gameObject().GetComponent<eng::ui::CanvasGroup>()) return *group;
    return gameObject().AddComponent<eng::ui::CanvasGroup>();
}

void UIBaseAnimation::PlayOpenAnim(std::function<void()> complete) {
    switch (openAnim) {
        case OpenCloseAnimEnum::Scale: TweenScale(0.0f, 1.0f, eng::Ease::OutBack, std::move(complete)); return;
        case OpenCloseAnimEnum::FadeInOut: TweenAlpha(0.0f, 1.0f, eng::Ease::OutCubic, std::move(complete)); return;
        case OpenCloseAnimEnum::None: break;
    }
    // Reached for None; the caller waits for this callback, so it must run even though nothing was
    // animated.
    Finish(complete);
}

void UIBaseAnimation::PlayCloseAnim(std::function<void()> complete) {
    switch (closeAnim) {
        // No start value: a panel closed while its scale is still 0.6 shrinks from 0.6 instead of
        // jumping to 1 first.
        case OpenCloseAnimEnum::Scale: TweenScale(std::nullopt, 0.0f, eng::kDefaultEase, std::move(complete)); return;
        case OpenCloseAnimEnum::FadeInOut:
            TweenAlpha(std::nullopt, 0.0f, eng::kDefaultEase, std::move(complete));
            return;
        case OpenCloseAnimEnum::None: break;
    }
    Finish(complete);
}

void UIBaseAnimation::TweenScale(std::optional<float> from, float to, eng::Ease ease, std::function<void()> complete) {
    auto& tweens = eng::Runtime::Get().tweens();
    eng::Transform& t = transform();
    // Stops an opening tween that is still running; two tweens writing the same scale would fight
    // each other every frame.
    tweens.KillByTarget(&t);
    if (from) t.SetLocalScale(eng::Vec3::One() * *from);
    // The callbacks below use a plain reference to the transform. It sits on the same node as this
    // component, so the component's handle tells the tween when that reference is no longer valid.
    const eng::Handle<UIBaseAnimation> self(this);
    tweens
        .To(
            eng::TweenTarget{&t, [self] { return self.IsAlive(); }}, [&t] { return t.localScale(); },
            [&t](eng::Vec3 s) { t.SetLocalScale(s); }, eng::Vec3::One() * to, kDuration)
        .SetEase(ease)
        .OnComplete(std::move(complete));
}

void UIBaseAnimation::TweenAlpha(std::optional<float> from, float to, eng::Ease ease, std::function<void()> complete) {
    auto& tweens = eng::Runtime::Get().tweens();
    eng::ui::CanvasGroup& group = Group();
    // The group is the tween target here, so a running fade is found and stopped without touching
    // a scale tween, whose target is the transform.
    tweens.KillByTarget(&group);
    if (from) group.SetAlpha(*from);
    // Here the handle follows the group itself, which is a component of its own and could be
    // removed separately.
    const eng::Handle<eng::ui::CanvasGroup> handle(group);
    tweens
        .Alpha(
            eng::TweenTarget{&group, [handle] { return handle.IsAlive(); }},
            [handle] { return handle ? handle.Get()->alpha() : 0.0f; },
            [handle](float a) {
                if (eng::ui::CanvasGroup* g = handle.Get()) g->SetAlpha(a);
            },
            to, kDuration)
        .SetEase(ease)
        .OnComplete(std::move(complete));
}

}  // namespace wg
