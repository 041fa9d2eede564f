#pragma once
// Panels the code already opens whose templates are still being built. The
// content check reports each until it ships; remove a name with its template.
#include <string>
#include <vector>

namespace test {

inline const std::vector<std::string>& PanelsAwaitingTemplates() {
    static const std::vector<std::string> kNames{
        "ChestUI_Panel", "GameOver_Panel", "Black_Panel", "SuperWeaponTest_Panel", "LoopAD_Panel",
        "BoosTip_Panel", "LvUp_Panel", "SuperRelife_Panel", "SuperWeaponTip", "Attribute_Panel",
        "Limit_Panel", "DoubleReward_Panel", "Change_Panel", "HeroFree_Panel", "HideHero_Panel",
        "WakeUp_Show", "AdHero_Panel", "RinsFree_Panel", "Idle_Panel", "HeroReward_Panel",
        "NewSkill_Panel", "WakeUP_Panel", "RoleSelect_Panel", "RoleAttribute_Panel", "OneDay_Panel"};
    return kNames;
}

inline std::string MissingPanelLine(const std::string& panel) {
    return "UI/" + panel + ": Panel " + panel + ": 面板模板不存在";
}

}  // namespace test
