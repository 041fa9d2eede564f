#pragma once
// One card of the level-up offer: a skill with its name, what the level adds
// and its "new" tip and synthesis hint; the coin or heal card with the texts
// authored here; or, without an offer, the locked card.
//
// Template layout below the card: Bg, Icon (SkillIcon), NameText, DescText,
// NewTipText, NoEnoughLucky, Combin with Combin/Skill (SkillIcon). The card's
// own Button takes the tap; a locked card's refuses it.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "skill/LvUpInfoData.h"
#include "types/AdditionCount.h"

namespace wg {

class LvUpInfoView : public eng::Component {
public:
    static constexpr std::string_view kTipFormat = "{0}Lv.{1}";
    static constexpr std::string_view kNewTip = "新\n";

    // Authored: the coin and heal cards.
    std::string coinName = "金币";
    std::string coinImg = "icon_coin";
    std::string coinDesc = "获得35金币";
    std::string hpName = "回复";
    std::string hpImg = "fx_heal";
    std::string hpDesc = "回复30点生命";

    // None: the locked card.
    void Init(const LvUpInfoData* data);
    const std::optional<LvUpInfoData>& lvUpInfoData() const { return lvUpInfoData_; }

    // One description per line.
    static std::string GetSkillAdditionDesc(const std::vector<AdditionCount>& list);

    ENG_REFLECT(LvUpInfoView, coinName, coinImg, coinDesc, hpName, hpImg, hpDesc)

private:
    void RefreshView();
    void ShowSkill(const LvUpInfoData& data);
    void ShowCard(const std::string& name, const std::string& img, const std::string& desc);
    void ShowLocked(bool locked);

    std::optional<LvUpInfoData> lvUpInfoData_;
};

}  // namespace wg
