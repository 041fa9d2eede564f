#pragma once
// "SuperWeaponTip": shown once per account, when a weapon first reaches its
// top level. It names the weapon and, when the weapon can merge, its partner
// and the super weapon the two make. The battle waits while it is open.
//
// Template layout: Window/WeaponIcon (SkillIcon), Window/TitleText,
// Window/Merge (shown for a mergeable weapon) with PassiveIcon and
// SuperWeaponIcon (SkillIcons) and DescText, Window/NoMergeText, Window/OkBtn.
#include <string>
#include <string_view>

#include "ui/UIBase.h"

namespace wg {

class UISuperWeaponTip : public UIBase {
public:
    static constexpr std::string_view kTitleFormat = "{0}已升到满级！";
    static constexpr std::string_view kMergeFormat = "再拥有{0}，即可合成超级武器{1}";

    // `uiData`: the weapon's skill id (std::string).
    void OnOpen(const std::any& uiData) override;
    void OnClose() override;
    void OnOkBtnClick() { CloseUI(); }

    const std::string& weaponSkillId() const { return weaponSkillId_; }

protected:
    void Awake() override;

private:
    void ShowIcon(std::string_view path, const std::string& skillId);

    std::string weaponSkillId_;
};

}  // namespace wg
