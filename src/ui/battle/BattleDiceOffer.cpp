/*
 * Chooses how one action is paid for. With enough dice the price is deducted and the action runs
 * before the call returns; otherwise the action moves into the message panel's right button
 * callback and may never run.
 */
#include "ui/battle/BattleDiceOffer.h"

#include <string>

#include "meta/InventoryManager.h"
#include "platform/WatchAdChannel.h"
#include "platform/ads/AdsManager.h"
#include "ui/UIManager.h"
#include "ui/UIMessage.h"

namespace wg::BattleDiceOffer {

void SpendOrWatchAd(int dice, std::function<void()> action) {
    InventoryManager& inventory = *InventoryManager::Instance();
    if (inventory.HasCurrencyCount(CurrencyType::RandomCoupon, dice)) {
        inventory.DecCurrencyCount(CurrencyType::RandomCoupon, dice);
        action();
        return;
    }
    UIMessage_UIData data;
    data.msg = std::string(kMsg);
    data.tip = std::string(kTip);
    data.needAd = true;
    // Without an ads manager `adId` stays empty, and the offer is still shown.
    if (const AdsManager* ads = AdsManager::Instance()) data.adId = ads->adIds().battleRewardVideoId;
    data.rightBtnCb = [action = std::move(action)] {
        action();
        WatchAdChannel::OnWatchAd().Invoke(std::string(kWatchAdDesc));
    };
    Panels::OpenUI(kMessagePanel, std::move(data));
}

}  // namespace wg::BattleDiceOffer
