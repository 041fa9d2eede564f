/*
 * Shows and pays the idle reward from two values, the current time and the stored idleRewardTime;
 * progress is worked out anew each time, not accumulated here. Refresh writes the texts and bars,
 * and Update repeats it about once a second until the reward is full. Both claims fix the progress
 * first and then pass it to IdleReward::Gain, with a flag that tells the ad claim apart.
 */
#include "ui/offers/UIIdle.h"

#include <string>

#include "config/ConfigManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/CsFormat.h"
#include "engine/text/TimeSpanFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "framework/TimeUtils.h"
#include "meta/CommonDataManager.h"
#include "meta/IdleReward.h"
#include "meta/RoomActConfig.h"
#include "platform/WatchAdChannel.h"
#include "ui/PanelWidgets.h"

namespace wg {

namespace {

void SetFillAt(const eng::GameObject& root, std::string_view path, float amount) {
    eng::GameObject* node = FindWidget(root, path);
    if (auto* image = node != nullptr ? node->GetComponent<eng::ui::Image>() : nullptr) image->SetFillAmount(amount);
}

std::int64_t IdleSince() { return CommonDataManager::Instance()->GetCommonData().idleRewardTime; }

}  // namespace

void UIIdle::Awake() {
    BindClick(*this, "Window/ClaimBtn", &UIIdle::OnClaimBtn);
    BindClick(*this, "Window/AdClaimBtn", &UIIdle::OnAdClaimBtn);
    BindClick(*this, "Window/CloseBtn", &UIIdle::OnCloseBtn);
}

void UIIdle::OnOpen(const std::any& /*uiData*/) {
    sinceRefresh_ = 0.0f;
    Refresh();
}

void UIIdle::Update() {
    if (!filling_) return;
    sinceRefresh_ += eng::Runtime::Get().time().unscaledDeltaTime();
    if (sinceRefresh_ < 1.0f) return;
    // Subtracting keeps the remainder, so the ticks do not drift: 1.02 leaves 0.02 for the next
    // second. After a 3.5 second hitch this frame and the next two refresh, until less than a
    // second is left.
    sinceRefresh_ -= 1.0f;
    Refresh();
}

float UIIdle::ProgressNow() const { return IdleReward::Progress(TimeUtils::GetNowTimestamp(), IdleSince()); }

void UIIdle::Refresh() {
    const std::int64_t left = IdleReward::SecondsToFull(TimeUtils::GetNowTimestamp(), IdleSince());
    // Once full, this stops Update from refreshing until the panel is opened again.
    filling_ = left > 0;
    SetTextAt(gameObject(), "Window/TimeText",
              filling_ ? eng::CsFormat(kFillingFormat, eng::FormatHoursMinutesSeconds(static_cast<double>(left)))
                       : std::string(kFullText));
    const float progress = ProgressNow();
    const RoomActConfig* room = ConfigManager::Instance()->Single<RoomActConfig>();
    const auto show = [&](CurrencyType type, std::string_view bar, std::string_view text) {
        SetFillAt(gameObject(), bar, progress);
        // The false asks for the plain claim's payout, so the amounts shown are those without the
        // ad bonus. With no room config they read 0 while the bars still fill.
        const int amount = room != nullptr ? IdleReward::Payout(*room, type, progress, false) : 0;
        SetTextAt(gameObject(), text, eng::CsFormat("{0}({1:P0})", amount, progress));
    };
    show(CurrencyType::Coin, "Window/CoinBar", "Window/CoinText");
    show(CurrencyType::Fragment, "Window/FragmentBar", "Window/FragmentText");
}

void UIIdle::OnClaimBtn() {
    // WatchAdThen guards the ad claim by itself, but this path bypasses it and has to check;
    // otherwise the same reward could be taken while its video is still pending.
    if (AwaitingAnswer() || IsClosing()) return;
    const float progress = ProgressNow();
    CloseUI();
    IdleReward::Gain(progress, false);
}

void UIIdle::OnAdClaimBtn() {
    // Captured by value, so the time spent watching adds nothing to the payout.
    const float progress = ProgressNow();
    WatchAdThen([this, progress] {
        CloseUI();
        IdleReward::Gain(progress, true);
        WatchAdChannel::OnWatchAd().Invoke(std::string(kWatchAdDesc));
    });
}

}  // namespace wg
