/*
 * Handles the ring gift and the wake-up notice. The ring panel takes its time left from the
 * account data and pays through the rewarded-video gate, checking the account again at payout. The
 * notice pays nothing: it only moves to the hero tab or closes.
 */
#include "ui/offers/UIRoomGifts.h"

#include <string>

#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "meta/CommonDataManager.h"
#include "meta/LobbyEvent.h"
#include "meta/PropManager.h"
#include "meta/RoomActConfig.h"
#include "platform/WatchAdChannel.h"
#include "ui/CountDownTimeItem.h"
#include "ui/ILobbyTabs.h"
#include "ui/PanelArg.h"
#include "ui/PanelWidgets.h"

namespace wg {

void UIRinsFree::Awake() {
    BindClick(*this, "Window/ClaimBtn", &UIRinsFree::OnClaimBtn);
    BindClick(*this, "Window/GiveUpBtn", &UIRinsFree::OnGiveUpBtn);
}

void UIRinsFree::OnOpen(const std::any& /*uiData*/) {
    const RoomActConfig* room = ConfigManager::Instance()->Single<RoomActConfig>();
    // A missing room config counts as no time left.
    const std::int64_t left =
        room != nullptr ? CommonDataManager::Instance()->GetCommonData().GetRingFreeLeftTime(*room) : 0;
    eng::GameObject* node = FindWidget(gameObject(), "Window/CountDown");
    if (auto* countDown = node != nullptr ? node->GetComponent<CountDownTimeItem>() : nullptr)
        countDown->Init(left, {});
}

void UIRinsFree::OnClaimBtn() {
    WatchAdThen([this] {
        const RoomActConfig* room = ConfigManager::Instance()->Single<RoomActConfig>();
        CommonDataManager& common = *CommonDataManager::Instance();
        // One free level per account, even if the panel was opened twice.
        if (room == nullptr || common.GetCommonData().ringFreeReceive) return;
        PropManager::Instance()->GrantFreeLevel(room->ringId);
        // Recorded before the refresh event, so listeners rebuilding the offers already see the
        // gift as taken. The same flag makes a later answer stop at the check above.
        common.RecordRingFreeReceive();
        LobbyEvent::OnRefreshActList().Invoke();
        WatchAdChannel::OnWatchAd().Invoke(std::string(kWatchAdDesc));
        CloseUI();
    });
}

void UIWakeUpShow::Awake() {
    BindClick(*this, "Backdrop", &UIWakeUpShow::OnBackdrop);
    BindClick(*this, "Window/GoBtn", &UIWakeUpShow::OnGoBtn);
}

void UIWakeUpShow::OnOpen(const std::any& uiData) { data_ = PanelArg<UIWakeUpShow_UIData>(uiData, uiName); }

// With mustGoToHero set, a tap on the backdrop does nothing and GoBtn is the panel's one button
// that closes it.
void UIWakeUpShow::OnBackdrop() {
    if (!data_.mustGoToHero) CloseUI();
}

void UIWakeUpShow::OnGoBtn() {
    // A second tap during closing would otherwise move the tabs again.
    if (IsClosing()) return;
    LobbyTabs::MoveTo(LobbyTabEnum::Role);
    CloseUI();
}

}  // namespace wg
