#pragma once
// "MessageBox_Panel": a toast that fades in (0.2 s), stays (2 s), then rises
// by 20 units while fading out (0.5 s) and closes itself. Opening it again
// while it shows replaces the text and starts the show over.
//
// Template layout: the root carries the toast's CanvasGroup; Box/Text is the label.
#include "engine/anim/Tween.h"
#include "ui/UIBase.h"

namespace wg {

class UIMessageBox : public UIBase {
public:
    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kLeaveSeconds = 0.5f;
    static constexpr float kRise = 20.0f;  // canvas units

    void OnOpen(const std::any& uiData) override;

private:
    eng::TweenHandle seq_;
};

}  // namespace wg
