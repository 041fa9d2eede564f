#include "ui/offers/UIHeroFreeOffers.h"

#include <string>

#include "config/ConfigManager.h"
#include "framework/IPanelOpener.h"
#include "meta/CommonDataManager.h"
#include "meta/HeroManager.h"
#include "meta/LobbyEvent.h"
#include "meta/OfferPanelData.h"
#include "meta/RoomActConfig.h"
#include "platform/WatchAdChannel.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/PanelWidgets.h"

namespace wg {

namespace {

inline constexpr std::string_view kOneDayPanel = "OneDay_Panel";
// The cumulative tab of the daily panel.
inline constexpr int kCumulativeTab = 2;

std::string HeroIdOf(const std::any& uiData) {
    if (const auto* id = std::any_cast<std::string>(&uiData)) return *id;
    if (const auto* id = std::any_cast<const char*>(&uiData)) return *id;
    return {};
}

}  // namespace

void UIHeroFree::Awake() {
    BindClick(*this, "Window/ClaimBtn", &UIHeroFree::OnClaimBtn);
    BindClick(*this, "Window/GiveUpBtn", &UIHeroFree::OnGiveUpBtn);
}

void UIHeroFree::OnOpen(const std::any& uiData) {
    const auto* data = std::any_cast<UIHeroFree_UIData>(&uiData);
    ShowHero(data != nullptr ? data->heroId : HeroIdOf(uiData));
    const RoomActConfig* room = ConfigManager::Instance()->Single<RoomActConfig>();
    ShowCountDown(room != nullptr ? CommonDataManager::Instance()->GetCommonData().GetHeroFreeLeftTime(*room) : 0);
}

void UIHeroFree::OnClaimBtn() {
    WatchAdThen([this] {
        const std::string heroId = heroId_;
        HeroManager::Instance()->UnlockHero(heroId);
        LobbyEvent::OnRefreshActList().Invoke();
        CloseUI();
        GoToHero(heroId);
        WatchAdChannel::OnWatchAd().Invoke(std::string(kWatchAdDesc));
    });
}

void UIHideHero::Awake() {
    BindClick(*this, "Window/ShareBtn", &UIHideHero::OnShareBtn);
    BindClick(*this, "Window/GoLookBtn", &UIHideHero::OnGoLookBtn);
    BindClick(*this, "Window/CloseBtn", &UIHideHero::OnCloseBtn);
}

void UIHideHero::OnOpen(const std::any& uiData) {
    ShowHero(HeroIdOf(uiData));
    ShowCountDown(HeroManager::Instance()->GetHeroData(heroId_).GetShareUnlockLeftTime());
}

void UIHideHero::OnGoLookBtn() {
    if (IsClosing()) return;
    GoToHero(heroId_);
    CloseUI();
}

void UIHideHero::OnShareBtn() {
    ShareThen([this] {
        const std::string heroId = heroId_;
        HeroManager::Instance()->UnlockHero(heroId);
        GoToHero(heroId);
        CloseUI();
        AnalyticsManager::Instance()->ReportShare("Friend", kShareDesc);
    });
}

void UIAdHero::Awake() {
    BindClick(*this, "Window/GoBtn", &UIAdHero::OnGoBtn);
    BindClick(*this, "Window/CloseBtn", &UIAdHero::OnCloseBtn);
}

void UIAdHero::OnOpen(const std::any& uiData) {
    ShowHero(HeroIdOf(uiData));
}

void UIAdHero::OnGoBtn() {
    if (IsClosing()) return;
    Panels::OpenUI(kOneDayPanel, kCumulativeTab);
    CloseUI();
}

}  // namespace wg
