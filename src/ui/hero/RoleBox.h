#pragma once
// A hero card: the hero's look in its state, its signature skill, and the
// buttons that state allows (unlock with its price or share timer, attributes,
// wake-up, enter the battle). It follows the hero's state while shown.
//
// The node itself is the select button. Layout below it: Bg, Unseen, Figure,
// Selected, Name, Skill/Icon, WokenMark, NotFoundBtn, UnlockBtn (Label,
// PriceIcon, PriceText), ShareTime (a CountDownTimeItem), AttributeBtn,
// WakeUpBtn (Lit), EnterBtn.
#include <string>

#include "engine/core/Color.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "meta/HeroState.h"

namespace wg {

class RoleBox : public eng::Component {
public:
    static constexpr std::string_view kNotWokenText = "英雄未觉醒";
    static constexpr std::string_view kShareUnlockText = "分享立即获得";
    static constexpr std::string_view kUnlockText = "解锁";
    static constexpr std::string_view kShareDesc = "英雄解锁分享";

    eng::Color spineUnlockColor = eng::Color::White();  // authored
    eng::Color spineLockColor = eng::Color::White();    // authored
    // The hero choice before a battle: no attribute or wake-up buttons, an enter button.
    bool forBattleChoice = false;  // authored

    void SetHero(std::string heroId);
    void SetSelected(bool selected);
    const std::string& heroId() const { return heroId_; }

    ENG_REFLECT(RoleBox, spineUnlockColor, spineLockColor, forBattleChoice)

protected:
    void Awake() override;
    // Listens while shown.
    void OnEnable() override;

private:
    void Refresh();
    void ShowUnlockArea();
    void OnHeroStateChange(const std::string& heroId);
    void OnSelectBtn();
    void OnAttributeBtn();
    void OnUnlockBtn();
    void OnWakeUpBtn();
    void OnEnterBtn();

    std::string heroId_;
    HeroState state_ = HeroState::UnFind;
};

}  // namespace wg
