#pragma once
// "RoleSelect_Panel": the hero choice before a battle. One card per playable
// hero in the order of the account's list, starting at the hero last taken into
// battle; a card's enter button starts the battle with it.
//
// Template layout: Window/Figure, Window/Info (a RoleInfo), Window/List/Viewport/Content
// with the hidden card template CardTemplate, Window/CloseBtn.
#include <string>

#include "ui/UIBase.h"
#include "ui/hero/RoleCardList.h"

namespace wg {

class UIRoleSelect : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;
    void OnClose() override;
    const std::string& selectedHeroId() const { return selected_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnSelectRole(const std::string& heroId);
    void OnCloseBtn() { CloseUI(); }

    RoleCardList cards_;
    std::string selected_;
};

}  // namespace wg
