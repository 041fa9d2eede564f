#pragma once
// "SuperRelife_Panel": the once-per-account revive at death, which lends the
// fallen hero a super weapon for a rewarded video. Giving up goes on to the
// game-over panel.
//
// Template layout: as SuperWeaponRowsPanel, and Window/NoRowText (shown when
// nothing can be lent), Window/GiveUpBtn.
#include <string_view>

#include "ui/battle/SuperWeaponRowsPanel.h"

namespace wg {

class UISuperRelife : public SuperWeaponRowsPanel {
public:
    static constexpr std::string_view kRowBtnText = "试用\n复活";
    static constexpr std::string_view kLeftCountFormat = "剩余({0}/1)次超级复活";
    static constexpr std::string_view kWatchAdDesc = "武器试用并复活";

    void OnOpen(const std::any& uiData) override;
    void OnGiveupRelive();

protected:
    void Awake() override;
    void OnRowChosen(const std::string& skillId, bool watchedAd) override;
};

}  // namespace wg
