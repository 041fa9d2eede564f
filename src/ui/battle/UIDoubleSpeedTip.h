#pragma once
// "DoubleSpeedTipPanel": the one-time offer of double speed at 180 s. The
// speed button runs the offer's callback (double speed, and the run goes on);
// the close button only lets the run go on, since the offer paused it.
//
// Template layout: Window/SpeedBtn, Window/CloseBtn.
#include <functional>

#include "ui/UIBase.h"

namespace wg {

struct UIDoubleSpeedTip_UIData {
    std::function<void()> speedBtnCb;
};

class UIDoubleSpeedTip : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;
    void OnSpeedBtnClick();

protected:
    void Awake() override;

private:
    void OnCloseBtnClick();

    UIDoubleSpeedTip_UIData curUIData_;
};

}  // namespace wg
