/*
 * Builds one prop cell with an icon, a row of level pips and a selection mark, and reports taps
 * with the prop's id. Init comes first: it creates the pips RefreshLv lights and stores the
 * callback OnClick needs.
 */
#include "ui/props/PropItem.h"

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/PanelWidgets.h"

namespace wg {

void PropItem::Awake() { BindClick(*this, "", &PropItem::OnClick); }

// Pips are added to those already there, so call it once per item.
void PropItem::Init(std::string propId, const std::string& iconSprite, int maxLv, ClickCb clickCb) {
    propId_ = std::move(propId);
    clickCb_ = std::move(clickCb);
    gameObject().SetName("Prop_" + propId_);
    if (eng::GameObject* icon = FindWidget(gameObject(), "Icon"))
        if (auto* image = icon->GetComponent<eng::ui::Image>()) image->SetSprite(iconSprite);
    eng::GameObject* row = FindWidget(gameObject(), "Pips");
    eng::GameObject* pip = FindWidget(gameObject(), "Pips/Pip");
    if (row == nullptr || pip == nullptr) return;
    for (int i = 0; i < maxLv; ++i) {
        eng::GameObject& made = eng::Instantiate(*pip, row);
        made.SetName("Pip" + std::to_string(i));
        // Set explicitly, so copies show even if the template pip is hidden.
        made.SetActive(true);
        if (eng::GameObject* light = made.Find("On")) pipLights_.push_back(light->handle());
    }
    Select(false);
}

void PropItem::RefreshLv(int lv) {
    litPips_ = 0;
    for (std::size_t i = 0; i < pipLights_.size(); ++i) {
        eng::GameObject* light = pipLights_[i].Get();
        if (light == nullptr) continue;
        // With three pips, level 2 lights indices 0 and 1; level 5 lights all three and litPips_
        // stays 3.
        const bool lit = static_cast<int>(i) < lv;
        light->SetActive(lit);
        litPips_ += lit ? 1 : 0;
    }
}

void PropItem::Select(bool selected) { SetActiveAt(gameObject(), "Select", selected); }

void PropItem::OnClick() {
    if (clickCb_) clickCb_(propId_);
}

}  // namespace wg
