#pragma once
// "NewSkill_Panel": the pop-up for a skill just unlocked, opened with its id
// (a std::string): the skill's card under the weapon or the passive banner.
//
// Template layout: Window/NewWeaponImg, Window/NewPropImg, Window/CardInfo
// (CardInfo), Window/CloseBtn.
#include "ui/UIBase.h"

namespace wg {

class UINewSkill : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnCloseBtn() { CloseUI(); }
};

}  // namespace wg
