#pragma once
// The lobby's hero tab ("Role_Panel", a lobby page): one card per hero in id order and, above them, the
// selected hero's figure and info. A request to scroll to a hero glides the
// list there, then selects it.
//
// Layout: Header/Figure, Header/Info (a RoleInfo), List (a ScrollView) with
// List/Viewport/Content holding the hidden card template CardTemplate.
#include <string>

#include "ui/UIBase.h"
#include "ui/hero/RoleCardList.h"

namespace wg {

class UIRole : public UIBase {
public:
    static constexpr float kScrollSeconds = 0.5f;

    const std::string& selectedHeroId() const { return selected_; }
    // The list offset, in canvas units from its top, that brings the card into view.
    float ScrollOffsetOf(const std::string& heroId) const;

protected:
    void Awake() override;
    void Start() override;
    // Listens while shown.
    void OnEnable() override;

private:
    void Build();
    void OnSelectRole(const std::string& heroId);
    void OnSelectRoleScroll(const std::string& heroId);
    eng::Coroutine SelectAfterScroll(std::string heroId);

    RoleCardList cards_;
    std::string selected_;
    eng::CoroutineId scrollSelect_{};
    bool built_ = false;
};

}  // namespace wg
