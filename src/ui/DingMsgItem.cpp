/*
 * Runs a message row that takes the player to what it announces. Init stores the type, fills the
 * texts and leaves the row transparent and not clickable, so showing it is a separate step. A
 * click closes the panel around the row and then moves to the lobby tab for the stored type.
 */
#include "ui/DingMsgItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/IPanelOpener.h"
#include "ui/ILobbyTabs.h"
#include "ui/PanelWidgets.h"
#include "ui/UIBase.h"

namespace wg {
namespace {

struct RowTexts {
    const char* title;
    const char* text;
};

// Types other than ActComplete get the achievement texts, matching the else branch in OnClick.
RowTexts TextsOf(DingMsgType type) {
    if (type == DingMsgType::ActComplete) return {"叮！任务完成", "有新任务达成，点击跳转>>>"};
    return {"叮！新成就", "有新成就解锁，点击跳转>>>"};
}

// The panel the row was made in.
UIBase* OwningPanel(const eng::GameObject& row) {
    // Starts at the parent, so a panel component on the row itself is not considered.
    for (eng::GameObject* node = row.parent(); node != nullptr; node = node->parent())
        if (auto* panel = node->GetComponent<UIBase>()) return panel;
    return nullptr;
}

}  // namespace

void DingMsgItem::Awake() { BindClick(*this, "", &DingMsgItem::OnClick); }

void DingMsgItem::Init(DingMsgType type) {
    msgType_ = type;
    const RowTexts texts = TextsOf(type);
    SetTextAt(gameObject(), "Title", texts.title);
    SetTextAt(gameObject(), "Text", texts.text);
    group().SetAlpha(0.0f);
    SetClickable(false);
}

// Adds the group on first use, so the row's template need not carry one.
eng::ui::CanvasGroup& DingMsgItem::group() {
    if (auto* existing = gameObject().GetComponent<eng::ui::CanvasGroup>()) return *existing;
    return gameObject().AddComponent<eng::ui::CanvasGroup>();
}

void DingMsgItem::SetClickable(bool clickable) {
    group().SetInteractable(clickable);
    group().SetBlocksRaycasts(clickable);
}

void DingMsgItem::OnClick() {
    if (UIBase* panel = OwningPanel(gameObject())) panel->CloseUI();
    if (msgType_ == DingMsgType::ActComplete) {
        // The panel is opened by the callback given to MoveTo, not directly by the click.
        LobbyTabs::MoveTo(LobbyTabEnum::Room, [] { Panels::OpenUI(kOneDayPanel); });
    } else {
        LobbyTabs::MoveTo(LobbyTabEnum::Task);
    }
}

}  // namespace wg
