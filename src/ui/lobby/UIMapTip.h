#pragma once
// "MapTip_Panel": a level step's help text and the longest time survived in
// it, opened with the step's Normal record (`const LevelConfig*`).
//
// Template layout: Window/Tip, Window/LifeTime, Window/CloseBtn, Window/OkBtn.
#include "ui/UIBase.h"

namespace wg {

class UIMapTip : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnCloseBtn() { CloseUI(); }
};

}  // namespace wg
