/*
 * Copies the caller's texts and callbacks into `data_` on each open and answers the buttons from
 * that copy. Every accepted tap ends in CloseThen, so closing starts before the caller's code
 * runs. With `needAd` set, the right button reaches CloseThen only through the video's result.
 */
#include "ui/UIMessage.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdsManager.h"
#include "ui/PanelArg.h"
#include "ui/PanelWidgets.h"

namespace wg {

void UIMessage::Awake() {
    BindClick(*this, "Window/LeftBtn", &UIMessage::OnLeftBtn);
    BindClick(*this, "Window/RightBtn", &UIMessage::OnRightBtn);
    BindClick(*this, "Window/CloseBtn", &UIMessage::OnCloseBtn);
}

void UIMessage::OnOpen(const std::any& uiData) {
    data_ = PanelArg<UIMessage_UIData>(uiData, uiName);
    SetTextAt(gameObject(), "Window/MsgText", data_.msg);
    SetTextAt(gameObject(), "Window/TipText", data_.tip);
    SetTextAt(gameObject(), "Window/LeftBtn", data_.leftBtnText);
    SetTextAt(gameObject(), "Window/RightBtn", data_.rightBtnText);
    SetActiveAt(gameObject(), "Window/LeftBtn", data_.showLeftBtn);
    SetActiveAt(gameObject(), "Window/RightBtn/AdMark", data_.needAd);
}

void UIMessage::CloseThen(std::function<void()> cb) {
    CloseUI();
    if (cb) cb();
}

void UIMessage::OnLeftBtn() { CloseThen(data_.leftBtnCb); }

void UIMessage::OnCloseBtn() { CloseThen(data_.closeBtnCb); }

void UIMessage::OnRightBtn() {
    if (!data_.needAd) {
        CloseThen(data_.rightBtnCb);
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    // Without an ads manager the panel stays open and `rightBtnCb` does not run, so nothing is
    // granted without a view.
    if (ads == nullptr) {
        eng::Log::Error("广告管理器不存在: {}", data_.adId);
        return;
    }
    // The panel can be destroyed while the video plays; the handle then reads null and the result
    // is dropped.
    const eng::Handle<UIMessage> self(this);
    ads->ShowRewardVideo(data_.adId, [self](bool rewarded, int /*code*/) {
        UIMessage* panel = self.Get();
        if (!rewarded || panel == nullptr) return;  // the dialog stays for another try
        panel->CloseThen(panel->data_.rightBtnCb);
    });
}

}  // namespace wg
