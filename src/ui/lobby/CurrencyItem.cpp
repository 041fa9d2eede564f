/*
 * Keeps one currency's balance text current and turns a tap on its add button into an offer that
 * depends on currencyType. Coins and fragments go to the inventory as a free claim, while the
 * random coupon opens the exchange panel with its price and reward.
 */
#include "ui/lobby/CurrencyItem.h"

#include "engine/text/CsFormat.h"
#include "framework/IPanelOpener.h"
#include "meta/InventoryManager.h"
#include "meta/LobbyEvent.h"
#include "meta/UIRewardData.h"
#include "platform/WatchAdChannel.h"
#include "ui/PanelWidgets.h"

namespace wg {

namespace {

constexpr CurrencyCount kCoinAddOffer{CurrencyType::Coin, 500};
constexpr CurrencyCount kFragmentAddOffer{CurrencyType::Fragment, 3};
constexpr CurrencyCount kDiceExchangeReward{CurrencyType::RandomCoupon, 1};
constexpr CurrencyCount kDiceExchangePrice{CurrencyType::Coin, 500};
constexpr int kDiceExchangeAdRatio = 5;

}  // namespace

void CurrencyItem::Awake() { BindClick(*this, "AddBtn", &CurrencyItem::OnAddBtnClick); }

void CurrencyItem::OnEnable() {
    LobbyEvent::OnCurrencyUpdate().AddListener(this, &CurrencyItem::OnCurrencyUpdate);
    // The listener is off while hidden, so changes missed meanwhile are read here.
    Refresh();
}

void CurrencyItem::OnDisable() { LobbyEvent::OnCurrencyUpdate().RemoveListener(this, &CurrencyItem::OnCurrencyUpdate); }

void CurrencyItem::OnCurrencyUpdate(const CurrencyType& changed) {
    if (changed == currencyType) Refresh();
}

void CurrencyItem::Refresh() {
    const InventoryManager* inventory = InventoryManager::Instance();
    const int balance = inventory != nullptr ? inventory->GetCurrencyCount(currencyType) : 0;
    // A textFormat of "x{0}" shows a balance of 12 as "x12"; without an inventory the balance is
    // 0.
    SetTextAt(gameObject(), "Text", textFormat.empty() ? std::to_string(balance) : eng::CsFormat(textFormat, balance));
}

void CurrencyItem::OnAddBtnClick() {
    InventoryManager* inventory = InventoryManager::Instance();
    switch (currencyType) {
        case CurrencyType::Coin:
            if (inventory != nullptr) inventory->OfferFreeClaim(kCoinAddOffer, "金币加号领取");
            return;
        case CurrencyType::Fragment:
            if (inventory != nullptr) inventory->OfferFreeClaim(kFragmentAddOffer, "碎片加号领取");
            return;
        case CurrencyType::RandomCoupon: {
            UIReward_UIData data;
            data.cost = kDiceExchangePrice;
            data.currencyCount = kDiceExchangeReward;
            data.needChangeIcon = true;
            data.ratio = kDiceExchangeAdRatio;
            // This callback moves no currency: it only reports the watched ad, and does nothing
            // when the button was used without one. Price and reward travel in data.
            data.onBtnClick = [](bool byAd) {
                if (byAd) WatchAdChannel::OnWatchAd().Invoke(std::string("骰子加号领取"));
            };
            Panels::OpenUI(kChangePanel, std::move(data));
            return;
        }
    }
}

}  // namespace wg
