/*
 * Announces a weapon at its top level and explains its merge. OnOpen pauses the battle, looks up
 * the weapon by the id it was given and shows either the merge block, with the partner and the
 * result, or the no-merge text. OnClose is the counterpart that lets the battle go on.
 */
#include "ui/battle/UISuperWeaponTip.h"

#include <fmt/format.h>

#include "battle/BattlePanelNames.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "skill/SkillConfig.h"
#include "ui/PanelArg.h"
#include "ui/PanelWidgets.h"
#include "ui/UIMap.h"
#include "ui/battle/BattlePause.h"
#include "ui/battle/SkillIcon.h"

namespace wg {

namespace {

// Falls back to the id itself, so a text never has a gap where a name belongs.
std::string NameOf(const std::string& id) {
    const SkillConfig* config = ConfigManager::Instance()->Table<SkillConfig>().Get(id);
    return config != nullptr ? config->skillName : id;
}

}  // namespace

void UISuperWeaponTip::Awake() { BindClick(*this, "Window/OkBtn", &UISuperWeaponTip::OnOkBtnClick); }

void UISuperWeaponTip::OnOpen(const std::any& uiData) {
    PauseBattle();
    weaponSkillId_ = PanelArg<std::string>(uiData, uiName, PanelArgNeed::Required);
    const SkillConfig* weapon = ConfigManager::Instance()->Table<SkillConfig>().Get(weaponSkillId_);
    // An unknown id is only logged. The panel carries on with the id as the title's name and the
    // no-merge text.
    if (weapon == nullptr) eng::Log::Error("不存在当前技能配置表 id: {}", weaponSkillId_);
    ShowIcon("Window/WeaponIcon", weaponSkillId_);
    SetTextAt(gameObject(), "Window/TitleText", fmt::format(fmt::runtime(kTitleFormat), NameOf(weaponSkillId_)));
    const bool merges = weapon != nullptr && weapon->skillSynthesis.canSynthesis;
    SetActiveAt(gameObject(), "Window/Merge", merges);
    SetActiveAt(gameObject(), "Window/NoMergeText", !merges);
    if (!merges) return;
    const SkillSynthesis& merge = weapon->skillSynthesis;
    ShowIcon("Window/Merge/PassiveIcon", merge.needSkillId);
    ShowIcon("Window/Merge/SuperWeaponIcon", merge.resultSkillId);
    SetTextAt(gameObject(), "Window/Merge/DescText",
              fmt::format(fmt::runtime(kMergeFormat), NameOf(merge.needSkillId), NameOf(merge.resultSkillId)));
}

void UISuperWeaponTip::ShowIcon(std::string_view path, const std::string& skillId) {
    eng::GameObject* node = FindWidget(gameObject(), path);
    if (auto* icon = node != nullptr ? node->GetComponent<SkillIcon>() : nullptr) icon->InitSkill(skillId, {});
}

// The battle stays paused if either of these panels is still open, since it would otherwise run on
// behind them.
void UISuperWeaponTip::OnClose() { ResumeBattleUnlessOpen({kLvUpPanel, kAttributePanel}); }

}  // namespace wg
