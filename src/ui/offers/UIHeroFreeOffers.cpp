/*
 * Runs three hero offers on the shared hero panel: one unlocks by video, one by share, and one
 * only points to the daily panel. Each opens by showing its hero, which stores heroId_ for the
 * buttons. The paying handlers unlock the hero first and then move to the hero tab, while the base
 * class decides whether they run at all.
 */
#include "ui/offers/UIHeroFreeOffers.h"

#include <string>

#include "config/ConfigManager.h"
#include "engine/anim/TweenManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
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

// std::any_cast matches the exact stored type, so an id passed as a string literal sits there as
// const char* and needs its own attempt. Other content gives an empty id.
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
    // Reset on every opening, so that a panel opened without a target does not fly to the one from
    // last time.
    flyTarget_ = data != nullptr ? data->flyTarget : eng::Handle<eng::GameObject>();
    ShowHero(data != nullptr ? data->heroId : HeroIdOf(uiData));
    const RoomActConfig* room = ConfigManager::Instance()->Single<RoomActConfig>();
    // Without the room config the time left counts as 0, which hides the countdown.
    ShowCountDown(room != nullptr ? CommonDataManager::Instance()->GetCommonData().GetHeroFreeLeftTime(*room) : 0);
}

void UIHeroFree::OnClaimBtn() {
    WatchAdThen([this] {
        const std::string heroId = heroId_;
        // The unlock precedes the refresh event, so listeners rebuilding the offers already find
        // the hero unlocked.
        HeroManager::Instance()->UnlockHero(heroId);
        LobbyEvent::OnRefreshActList().Invoke();
        CloseUI();
        GoToHero(heroId);
        WatchAdChannel::OnWatchAd().Invoke(std::string(kWatchAdDesc));
    });
}

// Starts three tweens side by side: backdrop alpha to 0, window scale to zero, window position to
// the target. If the target, the window or the backdrop image is missing, the base animation takes
// over and receives closeCb instead.
void UIHeroFree::PlayCloseAnim(std::function<void()> closeCb) {
    const eng::GameObject* target = flyTarget_.Get();
    eng::GameObject* window = gameObject().Find("Window");
    auto* backdrop = gameObject().GetComponent<eng::ui::Image>();
    if (target == nullptr || window == nullptr || backdrop == nullptr) {
        HeroOfferPanel::PlayCloseAnim(std::move(closeCb));
        return;
    }
    const eng::Handle<UIHeroFree> self(this);
    const eng::TweenTarget alive{this, [self] { return self.IsAlive(); }};
    // The image and the window get handles of their own, as either may go while a tween still
    // reads or writes it.
    const eng::Handle<eng::ui::Image> shade(*backdrop);
    const eng::Handle<eng::GameObject> fly(*window);
    auto& tweens = eng::Runtime::Get().tweens();
    tweens.Alpha(
        alive, [shade] { return shade ? shade->color().a : 0.0f; },
        [shade](float a) {
            if (!shade) return;
            eng::Color c = shade->color();
            c.a = a;
            shade->SetColor(c);
        },
        0.0f, kFlySeconds);
    tweens.To(
        alive, [fly] { return fly ? fly->transform().localScale() : eng::Vec3(); },
        [fly](eng::Vec3 s) {
            if (fly) fly->transform().SetLocalScale(s);
        },
        eng::Vec3(), kFlySeconds);
    // The callback hangs on this tween alone, so it is not run three times; the equal durations
    // make this end stand for all three. The target's position is read once at the start, so an
    // icon that moves meanwhile is not followed.
    tweens
        .To(
            alive, [fly] { return fly ? fly->transform().position() : eng::Vec3(); },
            [fly](eng::Vec3 p) {
                if (fly) fly->transform().SetPosition(p);
            },
            target->transform().position(), kFlySeconds)
        .OnComplete(std::move(closeCb));
}

void UIHideHero::Awake() {
    BindClick(*this, "Window/ShareBtn", &UIHideHero::OnShareBtn);
    BindClick(*this, "Window/GoLookBtn", &UIHideHero::OnGoLookBtn);
    BindClick(*this, "Window/CloseBtn", &UIHideHero::OnCloseBtn);
}

void UIHideHero::OnOpen(const std::any& uiData) {
    ShowHero(HeroIdOf(uiData));
    // Relies on ShowHero having just set heroId_; in the other order the time would belong to the
    // previous hero.
    ShowCountDown(HeroManager::Instance()->GetHeroData(heroId_).GetShareUnlockLeftTime());
}

void UIHideHero::OnGoLookBtn() {
    if (IsClosing()) return;
    GoToHero(heroId_);
    CloseUI();
}

// The share is reported inside the callback, so one that is cancelled or fails unlocks nothing and
// is not counted.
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

void UIAdHero::OnOpen(const std::any& uiData) { ShowHero(HeroIdOf(uiData)); }

void UIAdHero::OnGoBtn() {
    if (IsClosing()) return;
    Panels::OpenUI(kOneDayPanel, kCumulativeTab);
    CloseUI();
}

}  // namespace wg
