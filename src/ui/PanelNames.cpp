/*
 * Gathers the panel-name constants from the headers that own them into one compile-time array and
 * hands it out as a read-only view. Since the constants are reused, a changed panel name arrives
 * here by itself and a removed constant stops the build; a newly added one must be listed by hand.
 */
#include "ui/PanelNames.h"

#include <array>

#include "battle/BattlePanelNames.h"
#include "framework/IPanelOpener.h"
#include "meta/HeroPanelData.h"
#include "meta/HeroPurchase.h"
#include "meta/OfferPanelData.h"
#include "meta/TaskClaims.h"
#include "meta/UIHeroFreeData.h"
#include "meta/UILimitData.h"
#include "meta/UIRewardData.h"
#include "meta/UIShareBounceData.h"
#include "ui/DingMsgItem.h"
#include "ui/UIDingMessage.h"
#include "ui/UIManager.h"
#include "ui/UIMap.h"
#include "ui/battle/UIBattle.h"
#include "ui/lobby/CurrencyItem.h"
#include "ui/lobby/LobbyBottomButton.h"
#include "ui/lobby/RoomPanelNames.h"
#include "ui/lobby/UIConsent.h"
#include "ui/lobby/UIMapSelect.h"
#include "ui/lobby/UIRoom.h"
#include "ui/lobby/UISet.h"

namespace wg {

namespace {

// Element type and count are deduced, so there is no size to update, but every entry must be a
// string_view: a plain literal would break the deduction.
constexpr std::array kPanelNames{
    // messages
    kMessagePanel, kMessageBoxPanel, kDingMessagePanel,
    // the battle's own
    kChestPanel, kGameOverPanel, kBlackPanel, kSuperWeaponTestPanel, kLoopAdPanel, kBossTipPanel, kLvUpPanel,
    kSuperReliefPanel, kSuperWeaponTipPanel, kMapPanel, kAttributePanel, kShareBouncePlusPanel, kResultPanel,
    kCombinListPanel,
    // rewards and offers
    kLimitPanel, kDoubleRewardPanel, kChangePanel, kHeroFreePanel, kHideHeroPanel, kWakeUpShowPanel, kAdHeroPanel,
    kRinsFreePanel, kIdlePanel, TaskClaims::kHeroRewardPanel, TaskClaims::kNewSkillPanel,
    HeroPurchase::kWakeUpFreeFragmentPanel, kRateUpPanel,
    // the lobby's
    kRoomPanel, kNoticePanel, kConsentPanel, kMapSelectPanel, kMapTipPanel, kRoleSelectPanel, kRoleAttributePanel,
    kOneDayPanel, kSettingPanel, kExchangeCodePanel, kLicencePanel};

}  // namespace

// The array has static storage, so the view stays valid for the whole run.
std::span<const std::string_view> PanelNamesOpenedByCode() { return kPanelNames; }

}  // namespace wg
