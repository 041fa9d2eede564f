#pragma once
// "Attribute_Panel": the battle's pause sheet. Opening pauses the run and
// shows the hero, its weapons then its passive skills, and its battle values;
// closing resumes the run unless the level-up offer is still open.
//
// Template layout: Window/HeroName, Window/HpText, Window/Slots/Slot0 … (each
// a SkillIcon), Window/Attributes (lines are its Text, one per value),
// Window/MapBtn, Window/CombinBtn, Window/ContinueBtn, Window/ReturnBtn.

#include "ui/UIBase.h"

namespace wg {

class UIAttribute : public UIBase {
public:
    static constexpr int kWeaponSlots = 6;

    void OnOpen(const std::any& uiData) override;
    void OnClose() override;

    void OnMapBtnClick();
    void OnCombinBtnClick();
    void OnContinueBtnClick() { CloseUI(); }
    void OnReturnBtnClick();

protected:
    void Awake() override;

private:
    void ShowHero();
    void ShowSlots();
    void ShowAttributes();
};

}  // namespace wg
