/*
 * Builds tweens of a single value whose getter and setter both tolerate a destroyed element: the
 * read gives 0 and the write is dropped. Callers receive the builder, so they can still shape the
 * tween.
 */
#include "ui/PanelTweens.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Handle.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace wg {

eng::TweenBuilder FadeGroup(const eng::TweenTarget& target, eng::ui::CanvasGroup& group, float to, float seconds) {
    const eng::Handle<eng::ui::CanvasGroup> handle(group);
    return eng::Runtime::Get().tweens().Alpha(
        target, [handle] { return handle ? handle->alpha() : 0.0f; },
        [handle](float a) {
            if (handle) handle->SetAlpha(a);
        },
        to, seconds);
}

eng::TweenBuilder MoveAnchoredY(const eng::TweenTarget& target, eng::ui::RectTransform& rect, float to, float seconds) {
    const eng::Handle<eng::ui::RectTransform> handle(rect);
    return eng::Runtime::Get().tweens().To(
        target, [handle] { return handle ? handle->anchoredPosition().y : 0.0f; },
        [handle](float y) {
            // The current x is read at each step, so a sideways move made meanwhile is kept.
            if (handle) handle->SetAnchoredPosition({handle->anchoredPosition().x, y});
        },
        to, seconds);
}

}  // namespace wg
