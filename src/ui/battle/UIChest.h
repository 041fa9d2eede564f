#pragma once
// "ChestUI_Panel": the treasure chest, opened by the run after it paused for
// the pickup. Taking the rewards pays them all and resumes the run; the super
// chest (five rewards) costs lucky dice, or an ad when they are missing.
//
// Template layout: Window/Slots/Slot0 … (SkillIcon with a Button),
// Window/CardInfo (CardInfo), Window/SuperTipText, Window/SuperRewardBtn,
// Window/PickBtn.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "skill/ChestRewards.h"
#include "ui/UIBase.h"

namespace wg {

class SkillIcon;

class UIChest : public UIBase {
public:
    std::string coinImg = "Sprites/Currency/Coin";  // authored

    void OnOpen(const std::any& uiData) override;

    void OnIconClick(int idx);
    void OnPickRewardClick();
    void OnSuperRewardClick();

    const std::vector<ChestRewardItem>& rewardItems() const { return rewardItems_; }
    bool isSuperReward() const { return rewardCount_ == ChestRewards::kSuperRewardCount; }

    ENG_REFLECT(UIChest, coinImg)

protected:
    void Awake() override;

private:
    void LoadRewardData();
    void RefreshView();
    void UpgradeToSuper();

    std::vector<eng::Handle<SkillIcon>> skillIconList_;
    std::vector<ChestRewardItem> rewardItems_;
    int rewardCount_ = 1;
    int curSelectIdx_ = 0;
};

}  // namespace wg
