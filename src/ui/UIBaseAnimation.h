#pragma once
// A panel's authored open and close animation: a scale pop (0 to 1 with a
// slight overshoot) or a fade of the node's transparency group, 0.2 s each.
#include <optional>

#include "engine/anim/Ease.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "ui/UIAnim.h"

namespace eng::ui {
class CanvasGroup;
}

namespace wg {

class UIBaseAnimation : public eng::Component, public IUIOpenAnim, public IUICloseAnim {
public:
    static constexpr float kDuration = 0.2f;  // seconds, open and close alike

    OpenCloseAnimEnum openAnim = OpenCloseAnimEnum::None;   // authored
    OpenCloseAnimEnum closeAnim = OpenCloseAnimEnum::None;  // authored

    void PlayOpenAnim(std::function<void()> complete) override;
    void PlayCloseAnim(std::function<void()> complete) override;

    ENG_REFLECT(UIBaseAnimation, openAnim, closeAnim)

private:
    eng::ui::CanvasGroup& Group();
    // From `from`, or from the current value when unset; running tweens on the value stop first.
    void TweenScale(std::optional<float> from, float to, eng::Ease ease, std::function<void()> complete);
    void TweenAlpha(std::optional<float> from, float to, eng::Ease ease, std::function<void()> complete);
};

}  // namespace wg
