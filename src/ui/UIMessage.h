#pragma once
// "Message_Panel": a text with up to three buttons. The right button can ask
// for a rewarded video first; the panel then closes only after a rewarded view.
//
// Template layout (paths below the root): Window/MsgText, Window/TipText,
// Window/LeftBtn, Window/RightBtn, Window/RightBtn/AdMark, Window/CloseBtn.
#include <functional>
#include <string>

#include "ui/UIBase.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace wg {

struct UIMessage_UIData {
    std::string msg;
    std::string tip;
    std::string leftBtnText = "取消";
    std::string rightBtnText = "确认";
    bool needAd = false;
    std::string adId;  // empty: the default placement
    bool showLeftBtn = true;
    // Each runs after its button closed the panel.
    std::function<void()> leftBtnCb;
    std::function<void()> rightBtnCb;
    std::function<void()> closeBtnCb;
};

class UIMessage : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnLeftBtn();
    void OnRightBtn();
    void OnCloseBtn();
    // Closes, then runs `cb` (copied first: closing may reach the data).
    void CloseThen(std::function<void()> cb);

    UIMessage_UIData data_;
};

}  // namespace wg
