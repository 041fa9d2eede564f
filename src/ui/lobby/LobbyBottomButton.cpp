/*
 * Applies the computed bottom-bar layout to the scene nodes and turns taps into tab changes.
 * LobbyBottomButton collects its items in Awake, hands them the unit width in Init, and then
 * passes each strip position on through InitProgressNum. Init has to come first, because a unit of
 * 0 gives every item zero width and puts it at the centre.
 */
#include "ui/lobby/LobbyBottomButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/IPanelOpener.h"
#include "ui/ILobbyTabs.h"
#include "ui/PanelWidgets.h"
#include "ui/lobby/BottomBarLayout.h"

namespace wg {

namespace {

constexpr float kBottomBarUnits = 6.0f;  // five buttons, the selected one twice as wide

// Gives an empty handle when the node or the component is missing, so callers test the handle and
// a template may lack a part.
template <class T>
eng::Handle<T> FindPart(const eng::GameObject& root, std::string_view path) {
    eng::GameObject* node = FindWidget(root, path);
    T* part = node != nullptr ? node->GetComponent<T>() : nullptr;
    return part != nullptr ? eng::Handle<T>(*part) : eng::Handle<T>();
}

}  // namespace

void LobbyBottomButtonItem::Awake() {
    self_ = FindPart<eng::ui::RectTransform>(gameObject(), "");
    bg_ = FindPart<eng::ui::RectTransform>(gameObject(), "Bg");
    icon_ = FindPart<eng::ui::RectTransform>(gameObject(), "Icon");
    label_ = FindPart<eng::ui::CanvasGroup>(gameObject(), "Label");
    // The resting height is read once, before any layout. LayOut adds the raise to this value, not
    // to the current height, so repeated calls do not push the icon ever higher.
    if (icon_) iconRestY_ = icon_->anchoredPosition().y;
    BindClick(*this, "", &LobbyBottomButtonItem::OnBtnClick);
}

void LobbyBottomButtonItem::Init(float unit) { unit_ = unit; }

void LobbyBottomButtonItem::LayOut(float progress) {
    const BottomItemLayout layout = LayOutBottomItem(slot(), progress, unit_);
    if (eng::ui::RectTransform* rect = self_.Get()) {
        rect->SetAnchoredPosition({layout.x, rect->anchoredPosition().y});
        // The tap target follows the drawn background.
        rect->SetSizeDelta({layout.bgWidth, rect->sizeDelta().y});
    }
    if (eng::ui::RectTransform* bg = bg_.Get()) bg->SetSizeDelta({layout.bgWidth, bg->sizeDelta().y});
    if (eng::ui::RectTransform* icon = icon_.Get())
        icon->SetAnchoredPosition({icon->anchoredPosition().x, iconRestY_ + layout.iconRaise});
    if (eng::ui::CanvasGroup* label = label_.Get()) label->SetAlpha(layout.labelAlpha);
}

void LobbyBottomButtonItem::OnBtnClick() {
    Panels::CloseUI(kRoleAttributePanel);
    LobbyTabs::MoveTo(tabEnum);
}

void LobbyBottomButton::Awake() {
    for (const auto& child : gameObject().children()) {
        if (auto* item = child->GetComponent<LobbyBottomButtonItem>()) buttonItems_.emplace_back(*item);
    }
    selectImg_ = FindPart<eng::ui::RectTransform>(gameObject(), "Select");
}

// Needs the bar's final laid-out width, so LobbyTabManager::InitLoad forces a layout rebuild
// beforehand. A bar 1080 wide gives a unit of 180 and a highlight of 360.
void LobbyBottomButton::Init() {
    auto* bar = gameObject().GetComponent<eng::ui::RectTransform>();
    totalWidth_ = bar != nullptr ? bar->rect().width : 0.0f;
    perWidth_ = totalWidth_ / kBottomBarUnits;
    for (const auto& handle : buttonItems_)
        if (LobbyBottomButtonItem* item = handle.Get()) item->Init(perWidth_);
    if (eng::ui::RectTransform* select = selectImg_.Get())
        select->SetSizeDelta({2.0f * perWidth_, select->sizeDelta().y});
}

void LobbyBottomButton::InitProgressNum(float progress) {
    for (const auto& handle : buttonItems_)
        if (LobbyBottomButtonItem* item = handle.Get()) item->LayOut(progress);
    // At a whole progress this is the selected item's own centre, since its offset term is then 0.
    if (eng::ui::RectTransform* select = selectImg_.Get())
        select->SetAnchoredPosition({perWidth_ * progress, select->anchoredPosition().y});
}

}  // namespace wg
