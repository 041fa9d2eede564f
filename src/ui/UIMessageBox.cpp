#include "ui/UIMessageBox.h"

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/PanelWidgets.h"

namespace wg {

void UIMessageBox::OnOpen(const std::any& uiData) {
    const auto* text = std::any_cast<std::string>(&uiData);
    SetTextAt(gameObject(), "Box/Text", text != nullptr ? *text : std::string());

    auto& tweens = eng::Runtime::Get().tweens();
    tweens.Kill(seq_);
    auto* group = gameObject().GetComponent<eng::ui::CanvasGroup>();
    if (group == nullptr) group = &gameObject().AddComponent<eng::ui::CanvasGroup>();
    auto* rect = gameObject().GetComponent<eng::ui::RectTransform>();
    group->SetAlpha(0.0f);
    if (rect != nullptr) rect->SetAnchoredPosition({rect->anchoredPosition().x, 0.0f});

    const eng::Handle<UIMessageBox> self(this);
    const eng::Handle<eng::ui::CanvasGroup> groupHandle(group);
    const eng::Handle<eng::ui::RectTransform> rectHandle(rect);
    const eng::TweenTarget target{this, [self] { return self.IsAlive(); }};
    auto fade = [&](float to, float seconds) {
        return tweens.Alpha(
            target, [groupHandle] { return groupHandle ? groupHandle->alpha() : 0.0f; },
            [groupHandle](float a) {
                if (groupHandle) groupHandle->SetAlpha(a);
            },
            to, seconds);
    };
    auto rise = tweens.To(
        target, [rectHandle] { return rectHandle ? rectHandle->anchoredPosition().y : 0.0f; },
        [rectHandle](float y) {
            if (rectHandle) rectHandle->SetAnchoredPosition({rectHandle->anchoredPosition().x, y});
        },
        kRise, kLeaveSeconds);
    seq_ = tweens.Sequence(target)
               .Append(fade(1.0f, kFadeInSeconds))
               .AppendInterval(kShowSeconds)
               .Append(rise)
               .Join(fade(0.0f, kLeaveSeconds))
               .AppendCallback([self] {
                   if (UIMessageBox* box = self.Get()) {
                       box->seq_ = {};
                       box->CloseUI();
                   }
               });
}

}  // namespace wg
