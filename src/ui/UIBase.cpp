/*
 * Default panel behaviour: animations are passed to a component found under the panel, and closing
 * is passed to the manager.
 */
#include "ui/UIBase.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIAnim.h"
#include "ui/UIManager.h"

namespace wg {

void UIBase::OnOpen(const std::any& /*uiData*/) {}

void UIBase::PlayOpenAnim(std::function<void()> openCb) {
    // Inactive nodes are searched too, so an animation placed on a hidden child still plays.
    if (auto* anim = gameObject().GetComponentInChildren<IUIOpenAnim>(/*includeInactive=*/true)) {
        // The animation now owns the callback and has to run it; returning here keeps it from
        // running twice.
        anim->PlayOpenAnim(std::move(openCb));
        return;
    }
    if (openCb) openCb();
}

void UIBase::PlayCloseAnim(std::function<void()> closeCb) {
    if (auto* anim = gameObject().GetComponentInChildren<IUICloseAnim>(/*includeInactive=*/true)) {
        anim->PlayCloseAnim(std::move(closeCb));
        return;
    }
    if (closeCb) closeCb();
}

void UIBase::BeginClosing() {
    closing_ = true;
    auto* group = gameObject().GetComponent<eng::ui::CanvasGroup>();
    // Added when the template has no group, so input can be switched off on any panel.
    if (group == nullptr) group = &gameObject().AddComponent<eng::ui::CanvasGroup>();
    group->SetInteractable(false);
}

void UIBase::CloseUI() {
    if (UIManager* manager = UIManager::Instance()) manager->CloseUI(this);
}

}  // namespace wg
