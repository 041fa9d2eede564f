#include "app/PanelAnswers.h"

#include <algorithm>

#include "battle/BattlePanelNames.h"
#include "meta/HeroPanelData.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/UIBossTip.h"
#include "ui/battle/UISuperWeaponTest.h"
#include "ui/lobby/RoomPanelNames.h"
#include "ui/lobby/UIConsent.h"
#include "ui/lobby/UIRoom.h"

namespace wg::app {
namespace {

// Panels stack in the order they arrive, so which one is on top follows from
// what opens what; the list keeps that order, topmost first. It decides only
// between panels still loading: open ones go by how they are drawn.
// - The speed tip opens over the play at three minutes, the merge tip as the
//   offer, chest, trial or revive that granted the weapon closes, the merge
//   list over the offer, the pause sheet or the HUD, the chest over the play,
//   the super revive at death.
// - The boss tip opens as the start offer (trial or ring offer) closes.
// - The start offers open over whatever the lobby left open (a run entered
//   straight from the lobby keeps the first visit's questions under them).
// - The hero choice opens from the level choice; the room asks its consent
//   question right after opening its notice.
// clang-format off
constexpr PanelAnswer kAnswers[] = {
    {kDoubleSpeedTipPanel,  "DoubleSpeedTipPanel/Window/CloseBtn"},
    {kSuperWeaponTipPanel,  "SuperWeaponTip/Window/OkBtn"},
    {kCombinListPanel,      "CombinListOpen_Panel/Window/CloseBtn"},
    {kChestPanel,           "ChestUI_Panel/Window/PickBtn"},
    {kSuperReliefPanel,     "SuperRelife_Panel/Window/GiveUpBtn"},
    {kBossTipPanel,         kBossTipCloseButton},
    {kLoopAdPanel,          "LoopAD_Panel/Window/CloseBtn"},
    {kSuperWeaponTestPanel, kSuperWeaponTestCloseButton},
    // The first hero on the first level, in its normal difficulty.
    {kRoleSelectPanel,      "RoleSelect_Panel/Window/List/Viewport/Content/Role_1/EnterBtn"},
    {kMapSelectPanel,       "MapSelect_Panel/Window/List/Viewport/Content/Step1/NormalBtn"},
    {kConsentPanel,         "Consent_Panel/Window/AgreeBtn"},
    {kNoticePanel,          "Notice_Panel/Window/OkBtn"},
};
// clang-format on

const PanelAnswer* AnswerFor(std::string_view panel) {
    const auto it = std::find_if(std::begin(kAnswers), std::end(kAnswers),
                                 [panel](const PanelAnswer& answer) { return answer.panel == panel; });
    return it != std::end(kAnswers) ? &*it : nullptr;
}

}  // namespace

const PanelAnswer* TopmostPanelAnswer(const UIManager& panels) {
    for (const PanelAnswer& answer : kAnswers)
        if (panels.HasUI(answer.panel) && panels.GetUI(answer.panel) == nullptr) return &answer;
    const UIBase* top = panels.TopmostUI();
    return top != nullptr ? AnswerFor(top->uiName) : nullptr;
}

}  // namespace wg::app
