/*
 * Drives the lobby's room page: its side bar icons, its pop-ups on arrival and its way into the
 * level choice. Opening the page registers a callback for the loaded configs, and only that
 * callback creates `offers_`, without which the icons are not refreshed. From then on each timed
 * icon takes its remaining time from TimedOffers, and its countdown calls the same refresh again
 * when it ends. The enter button blocks input, plays its animation, opens the level choice and
 * unblocks; the closing of that panel restores the button.
 */
#include "ui/lobby/UIRoom.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "battle/BattleManager.h"
#include "config/ConfigManager.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/text/CsValueFormat.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/IPanelOpener.h"
#include "framework/TimeUtils.h"
#include "meta/CommonDataManager.h"
#include "meta/HeroManager.h"
#include "meta/LobbyEvent.h"
#include "meta/OfferPanelData.h"
#include "meta/OneDayTab.h"
#include "meta/RoomActConfig.h"
#include "meta/TaskManager.h"
#include "meta/TimedOffers.h"
#include "ui/CountDownTimeItem.h"
#include "ui/DingMsgItem.h"
#include "ui/LoadSceneManager.h"
#include "ui/PanelWidgets.h"
#include "ui/UIDingMessage.h"
#include "ui/UIManager.h"
#include "ui/UIMessage.h"
#include "ui/lobby/LobbyTabManager.h"
#include "ui/lobby/RoomOffers.h"
#include "ui/lobby/RoomPanelNames.h"
#include "ui/lobby/UIConsent.h"

namespace wg {

namespace {

constexpr std::string_view kEnterBtn = "EnterBtn";
constexpr std::string_view kHeroFreeIcon = "SideBar/Left/HeroFree";
constexpr double kIdleFullHours = 3.0;
constexpr float kEnterAnimSeconds = 0.3f;

const RoomActConfig* Timers() {
    const ConfigManager* config = ConfigManager::Instance();
    return config != nullptr ? config->Single<RoomActConfig>() : nullptr;
}

// An empty offer means there is nothing to open, so a tap on such an icon does nothing.
void Open(TimedOffers::OfferPanel offer) {
    if (offer) Panels::OpenUI(offer.name, std::move(offer.data));
}

}  // namespace

UIRoom::UIRoom() = default;
UIRoom::~UIRoom() = default;

void UIRoom::Awake() {
    BindClick(*this, kEnterBtn, &UIRoom::OnEnterLevel);
    BindClick(*this, kHeroFreeIcon, &UIRoom::OnHeroFreeBtn);
    BindClick(*this, "SideBar/Left/HideHero", &UIRoom::OnHideHeroBtn);
    BindClick(*this, "SideBar/Left/AdHero", &UIRoom::OnAdHeroBtn);
    BindClick(*this, "SideBar/Left/RingFree", &UIRoom::OnRingFreeBtn);
    BindClick(*this, "SideBar/Right/Coupon1", &UIRoom::OnCoupon1Btn);
    BindClick(*this, "SideBar/Right/Coupon2", &UIRoom::OnCoupon2Btn);
    BindClick(*this, "SideBar/Right/Coupon3", &UIRoom::OnCoupon3Btn);
    BindClick(*this, "SideBar/Right/Coin", &UIRoom::OnCoinBtn);
    BindClick(*this, "SideBar/Right/Activity", &UIRoom::OnActivityBtn);
    BindClick(*this, "SideBar/Right/Invite", &UIRoom::OnInviteBtn);
    BindClick(*this, "SideBar/Right/Idle", &UIRoom::OnIdleBtn);
    BindClick(*this, "TopLeft/SettingBtn", &UIRoom::OnSettingBtn);
    BindClick(*this, "TopLeft/NoticeBtn", &UIRoom::OnNoticeBtn);
    eng::GameObject* sideBar = FindWidget(gameObject(), "SideBar");
    auto* group = sideBar != nullptr ? sideBar->GetComponent<eng::ui::CanvasGroup>() : nullptr;
    // The tab manager fades or hides the bar by page, so it has to be given the group; without a
    // manager the bar stays as authored.
    if (group != nullptr && LobbyTabManager::IsInstance()) LobbyTabManager::Instance()->SetSideBar(*group);
}

void UIRoom::OnOpen(const std::any&) {
    if (CommonDataManager* common = CommonDataManager::Instance(); common != nullptr && !common->HasOpenNotice()) {
        // Marked before the panel opens, so a later visit does not show the notice again by
        // itself; the notice button still opens it.
        common->SetHasOpenNotice();
        Panels::OpenUI(kNoticePanel);
    }
    // Nothing leaves the device before the answer; the question sits over the notice.
    if (UIConsent::NeedsAsking()) Panels::OpenUI(kConsentPanel);
    ConfigManager* config = ConfigManager::Instance();
    if (config == nullptr) return;
    // The configs may finish loading after the room is gone, so the callback holds a handle and
    // checks it instead of capturing `this`.
    const eng::Handle<UIRoom> self(this);
    config->AddAllConfigLoadedCb([self] {
        if (UIRoom* room = self.Get()) room->OnLoadConfigEnd();
    });
}

// `listening_` pairs this with OnDisable, so each event holds the room once at most. Offers can
// run out while the page is inactive, hence the refresh on return; the first enable skips it
// because no refresh has been asked for yet.
void UIRoom::OnEnable() {
    if (!listening_) {
        LobbyEvent::OnRoleSelectPanelClose().AddListener(this, &UIRoom::OnRoleSelectPanelClose);
        LobbyEvent::OnRefreshActList().AddListener(this, &UIRoom::OnRefreshActListEvent);
        listening_ = true;
    }
    if (hasRefresh_) RefreshActList();
}

void UIRoom::OnDisable() {
    if (listening_) {
        LobbyEvent::OnRoleSelectPanelClose().RemoveListener(this, &UIRoom::OnRoleSelectPanelClose);
        LobbyEvent::OnRefreshActList().RemoveListener(this, &UIRoom::OnRefreshActListEvent);
        listening_ = false;
    }
    // The wait for the enter animation stops with the page: never leave the screens blocked.
    SetEnterBlocked(false);
}

void UIRoom::OnDestroy() { eng::Runtime::Get().tweens().Kill(enterAnim_); }

// The order matters. Tasks and hero unlocks are checked first, then the battle-count offer, and
// only then are the icons drawn, so that they show what the offer step recorded. The resume
// question or the first-return chain comes last.
void UIRoom::OnLoadConfigEnd() {
    if (Timers() == nullptr) {
        eng::Log::Error("缺少配置，大厅活动图标不显示: {}", "RoomActConfig");
        return;
    }
    // From here on RefreshActList does its work; before this it returns early.
    offers_ = std::make_unique<RoomOffers>(eng::Handle<eng::GameObject>(FindWidget(gameObject(), kHeroFreeIcon)));
    if (TaskManager* tasks = TaskManager::Instance()) {
        tasks->CheckDailyTaskRefresh();
        if (tasks->HasTaskComplete() || tasks->HasActComplete()) Panels::OpenUI(kDingMessagePanel);
    }
    if (HeroManager* heroes = HeroManager::Instance()) heroes->CheckHeroTimeUnlock();
    // An unfinished battle asks first and alone; the offers wait for the next visit.
    const BattleManager* battle = BattleManager::Instance();
    const bool resumable = battle != nullptr && battle->CanResumeBattle();
    // CheckBattleCountPanel clears its own need for a check, so skipping the call here leaves that
    // check pending for a later visit.
    if (!resumable) offers_->CheckBattleCountPanel();
    RefreshActList();
    if (resumable) {
        AskResumeBattle();
        return;
    }
    const CommonDataManager& common = *CommonDataManager::Instance();
    // Catches accounts that have fought but never had the chain. With battleCount 1 the check
    // above has normally run the chain already, which sets this flag, so it does not start twice.
    // With battleCount 3 and the flag unset, the hidden-hero offer and the chain can both start.
    if (common.GetCommonData().battleCount >= 1 && !common.HasOpenFirstAllIcon()) offers_->RunFirstReturnChain();
}

void UIRoom::AskResumeBattle() {
    UIMessage_UIData data;
    data.msg = std::string(kResumeBattleMessage);
    data.leftBtnText = "放弃恢复";
    data.rightBtnText = "恢复战斗";
    // Shared by the left button and the close button: dismissing the question gives the battle up
    // and clears its saved data, just like refusing.
    auto giveUp = [] {
        if (BattleManager* battle = BattleManager::Instance()) {
            battle->SetIsResumeBattle(false);
            battle->ClearResumeBattleData();
        }
    };
    data.leftBtnCb = giveUp;
    data.closeBtnCb = giveUp;
    data.rightBtnCb = [] {
        // Set before the scene change, since EnterBattleScene takes no argument to tell a resumed
        // battle from a new one.
        if (BattleManager* battle = BattleManager::Instance()) battle->SetIsResumeBattle(true);
        if (LoadSceneManager* loader = LoadSceneManager::Instance()) loader->EnterBattleScene();
    };
    if (UIManager* manager = UIManager::Instance()) manager->OpenMsgPanel(std::move(data));
}

// Sets `hasRefresh_` even when it returns early, so a request that arrives before the configs
// still makes later enables try again.
void UIRoom::RefreshActList() {
    hasRefresh_ = true;
    if (offers_ == nullptr) return;
    RefreshHeroFree();
    RefreshHideHero();
    RefreshCoupons();
    RefreshCoin();
    RefreshAdHero();
    RefreshRingFree();
    // Dropping the old timer lets RefreshIdle decide afresh: it starts a new one while the reward
    // is filling and none once it is full.
    StopCoroutine(idleTimer_);
    idleTimer_ = {};
    RefreshIdle();
}

// Shows the icon while `left` is above zero and hides it otherwise. `refresh` is the caller's own
// refresh method: when the countdown ends it asks for the remaining time again, which hides the
// icon at 0 or starts the next countdown. An icon without a countdown node is still shown or
// hidden, but nothing refreshes it when its time ends.
void UIRoom::ShowTimedIcon(std::string_view path, std::int64_t left, void (UIRoom::*refresh)()) {
    eng::GameObject* icon = FindWidget(gameObject(), path);
    if (icon == nullptr) return;
    icon->SetActive(left > 0);
    if (left <= 0) return;
    eng::GameObject* countDownNode = icon->Find("CountDown");
    auto* countDown = countDownNode != nullptr ? countDownNode->GetComponent<CountDownTimeItem>() : nullptr;
    if (countDown == nullptr) return;
    const eng::Handle<UIRoom> self(this);
    // The countdown may outlast the room, so it reaches the room through the handle.
    countDown->Init(left, [self, refresh] {
        if (UIRoom* room = self.Get()) (room->*refresh)();
    });
}

void UIRoom::RefreshHeroFree() {
    ShowTimedIcon(kHeroFreeIcon, TimedOffers::HeroFreeIconLeftTime(), &UIRoom::RefreshHeroFree);
}

void UIRoom::RefreshHideHero() {
    ShowTimedIcon("SideBar/Left/HideHero", TimedOffers::RefreshHideHeroIcon(), &UIRoom::RefreshHideHero);
}

// Slots count from 1 and the array from 0, so slot 3 uses kSlots[2]. The end of any slot's
// countdown refreshes all the slots.
void UIRoom::RefreshCoupons() {
    static constexpr std::string_view kSlots[] = {"SideBar/Right/Coupon1", "SideBar/Right/Coupon2",
                                                  "SideBar/Right/Coupon3"};
    static_assert(std::size(kSlots) == TimedOffers::kCouponSlotCount);
    for (int slot = 1; slot <= TimedOffers::kCouponSlotCount; ++slot)
        ShowTimedIcon(kSlots[slot - 1], TimedOffers::CouponIconLeftTime(slot), &UIRoom::RefreshCoupons);
}

void UIRoom::RefreshCoin() {
    ShowTimedIcon("SideBar/Right/Coin", TimedOffers::CoinIconLeftTime(), &UIRoom::RefreshCoin);
}

// Has no countdown, so this icon changes only when RefreshActList runs.
void UIRoom::RefreshAdHero() { SetActiveAt(gameObject(), "SideBar/Left/AdHero", TimedOffers::AdHeroIconShows()); }

void UIRoom::RefreshRingFree() {
    ShowTimedIcon("SideBar/Left/RingFree", TimedOffers::RefreshRingFreeIcon(), &UIRoom::RefreshRingFree);
}

void UIRoom::RefreshIdle() {
    const std::int64_t since =
        TimeUtils::GetNowTimestamp() - CommonDataManager::Instance()->GetCommonData().idleRewardTime;
    const double hours = static_cast<double>(since) / 3600.0;
    if (hours >= kIdleFullHours) {
        SetTextAt(gameObject(), "SideBar/Right/Idle/Progress", "100%");
        StopCoroutine(idleTimer_);
        idleTimer_ = {};
        return;
    }
    SetTextAt(gameObject(), "SideBar/Right/Idle/Progress",
              eng::CsToString(std::max(0.0, hours / kIdleFullHours), "P0"));
    // The timer calls this very method each second, so without the test every tick would start
    // another timer.
    if (!IsCoroutineRunning(idleTimer_)) {
        const eng::Handle<UIRoom> self(this);
        idleTimer_ = InvokeRepeating(1.0f, 1.0f, [self] {
            if (UIRoom* room = self.Get()) room->RefreshIdle();
        });
    }
}

// Plays the button animation and leaves the opening of the level choice to the coroutine. The
// button is looked up before blocking, so a missing button cannot leave the screens blocked.
void UIRoom::OnEnterLevel() {
    if (enterBlocked_) return;
    eng::GameObject* button = FindWidget(gameObject(), kEnterBtn);
    if (button == nullptr) return;
    SetEnterBlocked(true);
    auto& tweens = eng::Runtime::Get().tweens();
    // A tween still running from an earlier tap would fight the new one over the scale.
    tweens.Kill(enterAnim_);
    const eng::Handle<eng::GameObject> node(button);
    const eng::Handle<UIRoom> self(this);
    // "GoMap": the button swells and is taken in, from its start every time.
    button->transform().SetLocalScale(eng::Vec3::One());
    // The tween checks the room through `self` and the button through `node`, since either may be
    // destroyed while it plays.
    enterAnim_ = tweens
                     .To(
                         eng::TweenTarget{this, [self] { return self.IsAlive(); }},
                         [node] { return node ? node->transform().localScale() : eng::Vec3::One(); },
                         [node](eng::Vec3 scale) {
                             if (node) node->transform().SetLocalScale(scale);
                         },
                         eng::Vec3{1.15f, 1.15f, 1.0f}, kEnterAnimSeconds)
                     .SetEase(eng::Ease::OutBack)
                     .SetUpdate(true);
    StartCoroutine(WaitEnterAnimThenOpenMap());
}

// Waits for the tween to leave the active state instead of for a fixed time, so it follows any
// change to the animation's length.
eng::Coroutine UIRoom::WaitEnterAnimThenOpenMap() {
    co_await eng::NextFrame();
    auto ended = [this] { return !eng::Runtime::Get().tweens().IsActive(enterAnim_); };
    co_await eng::WaitUntil(ended);
    // The panel opens before the block is lifted, so no tap can reach the enter button in between.
    Panels::OpenUI(kMapSelectPanel);
    SetEnterBlocked(false);
}

// Acts only on a change, which keeps OpenBlock and CloseBlock calls in pairs. That is why
// OnDisable can pass false at any time without closing a block that this page did not open.
void UIRoom::SetEnterBlocked(bool blocked) {
    if (blocked == enterBlocked_) return;
    enterBlocked_ = blocked;
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) return;
    if (blocked) {
        manager->OpenBlock();
    } else {
        manager->CloseBlock();
    }
}

// Raised by the level choice as it closes. The tween is killed first, otherwise its next step
// would overwrite the scale set here.
void UIRoom::OnRoleSelectPanelClose() {
    eng::Runtime::Get().tweens().Kill(enterAnim_);
    if (eng::GameObject* button = FindWidget(gameObject(), kEnterBtn)) {
        button->transform().SetLocalScale(eng::Vec3::One());
        if (auto* group = button->GetComponent<eng::ui::CanvasGroup>()) group->SetAlpha(1.0f);
    }
}

void UIRoom::OnHeroFreeBtn() {
    // Builds a new handle at each tap; it is empty if the icon is missing.
    Open(TimedOffers::HeroFreeOffer(eng::Handle<eng::GameObject>(FindWidget(gameObject(), kHeroFreeIcon))));
}
void UIRoom::OnHideHeroBtn() { Open(TimedOffers::HideHeroOffer()); }
void UIRoom::OnAdHeroBtn() { Open(TimedOffers::AdHeroOffer()); }
// The coupon buttons pass the same slot numbers, 1 to 3, that RefreshCoupons uses for their icons.
void UIRoom::OnCoupon1Btn() { Open(TimedOffers::CouponOffer(1)); }
void UIRoom::OnCoupon2Btn() { Open(TimedOffers::CouponOffer(2)); }
void UIRoom::OnCoupon3Btn() { Open(TimedOffers::CouponOffer(3)); }
void UIRoom::OnCoinBtn() { Open(TimedOffers::CoinOffer()); }
void UIRoom::OnRingFreeBtn() { Open(TimedOffers::RingFreeOffer()); }
void UIRoom::OnActivityBtn() { Panels::OpenUI(kOneDayPanel, OneDayTab::Daily); }
// Opens the same panel as OnActivityBtn but names no tab.
void UIRoom::OnInviteBtn() { Panels::OpenUI(kOneDayPanel); }
void UIRoom::OnIdleBtn() { Panels::OpenUI(kIdlePanel); }
void UIRoom::OnSettingBtn() { Panels::OpenUI(kSettingPanel); }
void UIRoom::OnNoticeBtn() { Panels::OpenUI(kNoticePanel); }

}  // namespace wg
