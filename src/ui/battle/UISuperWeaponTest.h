#pragma once
// "SuperWeaponTest_Panel": a new account's first battles start with the offer
// to try a super weapon. However the panel closes, the battle starts.
//
// Template layout: as SuperWeaponRowsPanel, and Window/CloseBtn.
#include <string_view>

#include "ui/battle/SuperWeaponRowsPanel.h"

namespace wg {

// A player who takes no trial taps this.
inline constexpr std::string_view kSuperWeaponTestCloseButton = "SuperWeaponTest_Panel/Window/CloseBtn";

class UISuperWeaponTest : public SuperWeaponRowsPanel {
public:
    // Battles of an account that still get the trial.
    static constexpr int kTrialBattles = 2;
    static constexpr std::string_view kRowBtnText = "试用";
    static constexpr std::string_view kLeftCountFormat = "新用户可试用({0}/2)次超级武器";
    static constexpr std::string_view kWatchAdDesc = "武器试用";

    void OnOpen(const std::any& uiData) override;
    void OnClose() override;
    void OnCloseBtnClick() { CloseUI(); }

protected:
    void Awake() override;
    void OnRowChosen(const std::string& skillId, bool watchedAd) override;

private:
    void BuildRows();
};

}  // namespace wg
