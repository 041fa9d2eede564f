/*
 * Turns one offer record into a claim window. OnOpen stores the record in data_, and the texts,
 * the button state and the choice between video and share all follow from it. The button only
 * reflects the limit as it stood on opening; InventoryManager decides again when the claim comes
 * through.
 */
#include "ui/offers/UILimit.h"

#include <string>

#include "config/ConfigManager.h"
#include "engine/text/CsFormat.h"
#include "meta/CommonDataManager.h"
#include "meta/CurrencyConfig.h"
#include "meta/InventoryManager.h"
#include "ui/PanelArg.h"
#include "ui/PanelWidgets.h"
#include "ui/offers/CurrencyIcons.h"

namespace wg {

void UILimit::Awake() {
    BindClick(*this, "Window/ClaimBtn", &UILimit::OnClaimBtn);
    BindClick(*this, "Window/GiveUpBtn", &UILimit::OnGiveUpBtn);
}

void UILimit::OnOpen(const std::any& uiData) {
    data_ = PanelArg<UILimit_UIData>(uiData, uiName, PanelArgNeed::Required);
    const CurrencyCount& offer = data_.currencyCount;
    const CurrencyConfig* currency = ConfigManager::Instance()->Single<CurrencyConfig>();
    const std::string name = currency != nullptr ? currency->GetCurrencyName(offer.type) : std::string();

    const bool coin = offer.type == CurrencyType::Coin;
    // Coins have a picture of their own. Hiding Icon also hides the AmountText beneath it, which
    // is why the coin title carries the count: 100 coins give "免费金币x100", while other currencies
    // show "X100" on the icon and only the name in the title.
    SetActiveAt(gameObject(), "Window/CoinPic", coin);
    SetActiveAt(gameObject(), "Window/Icon", !coin);
    SetSpriteAt(gameObject(), "Window/Icon", std::string(CurrencyIconSprite(offer.type)));
    SetTextAt(gameObject(), "Window/Icon/AmountText", eng::CsFormat("X{0}", offer.count));
    SetTextAt(gameObject(), "Window/Title", coin ? eng::CsFormat("免费金币x{0}", offer.count) : "免费" + name);
    SetTextAt(gameObject(), "Window/DescText", currency != nullptr ? currency->GetCurrencyDesc(offer.type) : "");

    SetActiveAt(gameObject(), "Window/CountText", !data_.noLimitCount);
    if (data_.noLimitCount) {
        ShowClaimButton(true);
        return;
    }
    const int today = CommonDataManager::Instance()->GetShareCount(offer.type);
    // Without the currency config the limit is 0, so the claim button stays disabled.
    const int max = currency != nullptr ? currency->shareMaxCount : 0;
    SetTextAt(gameObject(), "Window/CountText", eng::CsFormat(kCountFormat, today, max));
    // Strictly below: with a limit of 5, a count of 4 still allows the fifth claim and a count of
    // 5 disables the button.
    ShowClaimButton(today < max);
}

void UILimit::ShowClaimButton(bool enabled) {
    SetInteractableAt(gameObject(), "Window/ClaimBtn", enabled);
    SetActiveAt(gameObject(), "Window/ClaimBtn/AdIcon", enabled && !data_.isShare);
    std::string text = !enabled        ? std::string(kLimitReachedText)
                       : data_.isShare ? std::string(kShareText)
                                       : std::string(kWatchText);
    // A custom label wins over all three texts, even the limit one; whether the button can be
    // pressed is unaffected.
    if (!data_.customWatchBtnStr.empty()) text = data_.customWatchBtnStr;
    SetTextAt(gameObject(), "Window/ClaimBtn/Label", std::move(text));
}

void UILimit::OnClaimBtn() {
    if (data_.isShare)
        ShareThen([this] { OnClaimed(); });
    else
        WatchAdThen([this] { OnClaimed(); });
}

// Runs only after a successful video or share. If the inventory refuses the claim, the panel stays
// open.
void UILimit::OnClaimed() {
    // The limit may have been reached elsewhere while the video played.
    if (!InventoryManager::Instance()->ClaimFreeCurrency(data_)) return;
    CloseUI();
}

}  // namespace wg
