#pragma once
// "RoleAttribute_Panel" (UIRoleAttribute_UIData): a hero's attribute sheet with
// the wake-up button, and for a woken-up hero the wake-up tab with its six
// attribute slots, their appraise and reroll buttons and the probability-up
// offer. Every price shown is the price the action takes.
//
// Template layout: Window/Header (Figure, Lock, WakeAnim), Window/Tabs
// (AttributeTabBtn, WakeUpTabBtn, each with On), Window/AttributePage (Info,
// Lines with the hidden LineTemplate, WakeUpBtn), Window/WakeUpPage (Slots/Slot0..5,
// AppraiseBtn, CoinResetBtn, FragmentResetBtn, ProbabilityBtn, ProbabilityText,
// TipText), Window/CloseBtn.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "meta/HeroPanelData.h"
#include "meta/HeroState.h"
#include "ui/UIBase.h"

namespace wg {

class WakeUpAttributeItem;

class UIRoleAttribute : public UIBase {
public:
    static constexpr float kWakeAnimSeconds = 1.0f;
    static constexpr float kSlotResetSeconds = 0.5f;
    static constexpr std::string_view kProbabilityFormat = "概率UP次数剩余x{0}";

    void OnOpen(const std::any& uiData) override;
    RoleAttributeTab tab() const { return tab_; }
    int selectedSlot() const { return selectedSlot_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowHeader();
    void BuildAttributeLines();
    void ShowSlots();
    void SwitchTab(RoleAttributeTab tab);
    void SelectSlot(int idx);
    void ShowSlotButtons();
    void ShowProbability();
    HeroState State() const;

    void OnAttributeTabBtn() { SwitchTab(RoleAttributeTab::Attribute); }
    void OnWakeUpTabBtn() { SwitchTab(RoleAttributeTab::WakeUp); }
    void OnWakeUpBtn();
    void OnAppraiseBtn();
    void OnCoinResetBtn();
    void OnFragmentResetBtn();
    void OnProbabilityBtn();
    void OnCloseBtn() { CloseUI(); }

    void OnHeroStateChange(const std::string& heroId);
    void OnHeroRandomWakeUpAttribute(const std::string& heroId);
    void OnUpdateRandomCount() { ShowSlotButtons(); }
    void OnUpdateProbabilityUpCount() { ShowProbability(); }
    // Shows the node for `seconds`, once.
    eng::Coroutine Flash(eng::Handle<eng::GameObject> node, float seconds);

    std::string heroId_;
    RoleAttributeTab tab_ = RoleAttributeTab::None;
    int selectedSlot_ = 0;
    std::vector<eng::Handle<WakeUpAttributeItem>> slots_;
    std::vector<eng::Handle<eng::GameObject>> lines_;
};

}  // namespace wg
