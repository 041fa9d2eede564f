/*
 * Sets the text, resets the toast to transparent at height 0 and plays one tween sequence that
 * ends in CloseUI. Each OnOpen rebuilds that sequence, held in `seq_`.
 */
#include "ui/UIMessageBox.h"

#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/PanelArg.h"
#include "ui/PanelTweens.h"
#include "ui/PanelWidgets.h"

namespace wg {

void UIMessageBox::OnOpen(const std::any& uiData) {
    SetTextAt(gameObject(), "Box/Text", PanelArg<std::string>(uiData, uiName));

    auto& tweens = eng::Runtime::Get().tweens();
    // The earlier sequence must go first, or it would close the box in the middle of the new show:
    // reopened at 1.5 s, it would start leaving at 2.2 s, only 0.7 s later.
    tweens.Kill(seq_);
    auto* group = gameObject().GetComponent<eng::ui::CanvasGroup>();
    if (group == nullptr) group = &gameObject().AddComponent<eng::ui::CanvasGroup>();
    auto* rect = gameObject().GetComponent<eng::ui::RectTransform>();
    group->SetAlpha(0.0f);
    if (rect != nullptr) rect->SetAnchoredPosition({rect->anchoredPosition().x, 0.0f});

    const eng::Handle<UIMessageBox> self(this);
    const eng::TweenTarget target{this, [self] { return self.IsAlive(); }};
    auto sequence = tweens.Sequence(target);
    sequence.Append(FadeGroup(target, *group, 1.0f, kFadeInSeconds)).AppendInterval(kShowSeconds);
    sequence.Append(FadeGroup(target, *group, 0.0f, kLeaveSeconds));
    // Join runs the rise alongside the fade-out, so the whole show lasts 0.2 + 2 + 0.5 = 2.7 s.
    if (rect != nullptr) sequence.Join(MoveAnchoredY(target, *rect, kRise, kLeaveSeconds));
    seq_ = sequence.AppendCallback([self] {
        if (UIMessageBox* box = self.Get()) {
            box->seq_ = {};
            box->CloseUI();
        }
    });
}

}  // namespace wg
