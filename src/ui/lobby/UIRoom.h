#pragma once
// "Room_Panel", the lobby's centre page: the enter button, the timed-offer
// icons with their countdowns, the idle reward's progress, and what pops up
// on arrival (the notice once per process, the offers after a battle, the
// first-return chain, the prompt to resume an unfinished battle).
//
// Template layout: EnterBtn; SideBar (CanvasGroup) with Left/HeroFree,
// Left/HideHero, Left/AdHero, Left/RingFree, Right/Coupon1..3, Right/Coin,
// Right/Activity, Right/Invite, Right/Idle (its progress in Idle/Progress);
// TopLeft/SettingBtn, TopLeft/NoticeBtn. Each timed icon holds a
// CountDownTimeItem at "CountDown".
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/anim/Tween.h"
#include "engine/coro/Coroutine.h"
#include "ui/UIBase.h"

namespace wg {

class RoomOffers;

inline constexpr std::string_view kRoomPanel = "Room_Panel";
inline constexpr std::string_view kNoticePanel = "Notice_Panel";
inline constexpr std::string_view kSettingPanel = "Setting_Panel";
inline constexpr std::string_view kResumeBattleMessage = "有未结束的战斗，是否恢复战斗";

class UIRoom : public UIBase {
public:
    UIRoom();
    ~UIRoom() override;
    void OnOpen(const std::any& uiData) override;

    // Rebuilds every offer icon and restarts the idle progress.
    void RefreshActList();
    bool hasRefresh() const { return hasRefresh_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLoadConfigEnd();
    void AskResumeBattle();
    void OnEnterLevel();
    eng::Coroutine WaitEnterAnimThenOpenMap();
    void OnRoleSelectPanelClose();
    void OnRefreshActListEvent() { RefreshActList(); }

    void RefreshHeroFree();
    void RefreshHideHero();
    void RefreshCoupons();
    void RefreshCoin();
    void RefreshAdHero();
    void RefreshRingFree();
    void RefreshIdle();
    // Shows the icon at `path` with a countdown of `left` seconds that runs
    // `refresh` again at its end, or hides it when `left` <= 0.
    void ShowTimedIcon(std::string_view path, std::int64_t left, void (UIRoom::*refresh)());
    void SetEnterBlocked(bool blocked);

    void OnHeroFreeBtn();
    void OnHideHeroBtn();
    void OnAdHeroBtn();
    void OnCoupon1Btn();
    void OnCoupon2Btn();
    void OnCoupon3Btn();
    void OnCoinBtn();
    void OnRingFreeBtn();
    void OnActivityBtn();
    void OnInviteBtn();
    void OnIdleBtn();
    void OnSettingBtn();
    void OnNoticeBtn();

    std::unique_ptr<RoomOffers> offers_;
    bool hasRefresh_ = false;
    bool listening_ = false;
    bool enterBlocked_ = false;
    eng::TweenHandle enterAnim_;
    eng::CoroutineId idleTimer_{};
};

}  // namespace wg
