#pragma once
// "LvUp_Panel": the level-up offer, opened by the battle scene after it
// paused the run; for its first 0.3 s it ignores taps. Taking a card, or all usable cards, closes the panel and
// resumes the run; a re-roll draws new offers with every card usable. Both
// paid buttons spend lucky dice, or offer an ad when the dice are missing.
//
// Template layout: Window/Cards/Card0 … Card3 (LvUpInfoView, Button),
// Window/ChangeBtn, Window/AllNeedBtn, Window/CombinBtn.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "skill/LvUpInfoData.h"
#include "skill/LvUpOffers.h"
#include "ui/UIBase.h"

namespace wg {

class LvUpInfoView;

class UILvUp : public UIBase {
public:
    // A thumb still steering when the offer opens must not pick a card.
    static constexpr double kIgnoreTapSeconds = 0.3;  // unscaled

    void OnOpen(const std::any& uiData) override;

    void OnLvUpClick(int idx);
    void OnChangeBtnClick();
    void OnAllNeedBtnClick();
    void OnCombinBtnClick();

    const std::vector<LvUpInfoData>& lvUpInfoDataList() const { return lvUpInfoDataList_; }
    int upInfoCount() const { return upInfoCount_; }

protected:
    void Awake() override;

private:
    void LoadUpSkillData();
    void RefreshView();
    void Reroll();
    void TakeAll();
    void CloseAndResume();
    bool TakesTaps() const;

    std::vector<eng::Handle<LvUpInfoView>> lvUpInfoViewList_;
    std::vector<LvUpInfoData> lvUpInfoDataList_;
    LvUpOffers::SynthesisDict synthesisDict_;
    int upInfoCount_ = LvUpOffers::kUsualUsableCount;
    double openedAt_ = 0.0;  // unscaled seconds
};

}  // namespace wg
