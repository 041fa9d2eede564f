/*
 * Puts videos and shares behind one gate. Both raise awaiting_ and hand over a request, and both
 * come back through Answer, which lowers the flag and decides whether the reward runs.
 */
#include "ui/offers/RewardedPanel.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/ads/AdsManager.h"
#include "platform/share/PlatformShareManager.h"

namespace wg {

void RewardedPanel::WatchAdThen(std::function<void()> onReward) {
    if (awaiting_ || IsClosing()) return;
    AdsManager* ads = AdsManager::Instance();
    if (ads == nullptr) {
        eng::Log::Error("广告管理器不存在: {}", uiName);
        return;
    }
    // Raised before the request: were the answer to arrive during the call, raising it afterwards
    // would block later claims.
    awaiting_ = true;
    const eng::Handle<RewardedPanel> self(this);
    ads->ShowRewardVideo({}, [self, onReward = std::move(onReward)](bool rewarded, int /*code*/) {
        if (RewardedPanel* panel = self.Get()) panel->Answer(rewarded, onReward);
    });
}

void RewardedPanel::ShareThen(std::function<void()> onShared) {
    if (awaiting_ || IsClosing()) return;
    PlatformShareManager& share = *PlatformShareManager::Instance();
    awaiting_ = true;
    const eng::Handle<RewardedPanel> self(this);
    const auto answer = [self, onShared](bool shared) {
        if (RewardedPanel* panel = self.Get()) panel->Answer(shared, onShared);
    };
    // Both unsuccessful outcomes must reach Answer too, or awaiting_ would stay up and the next
    // tap would be ignored.
    share.ShareMsgByTemplateId(
        share.templateIds().shareFriend, [answer] { answer(true); }, [answer] { answer(false); },
        [answer] { answer(false); });
}

void RewardedPanel::Answer(bool rewarded, const std::function<void()>& onReward) {
    awaiting_ = false;
    if (rewarded && !IsClosing() && onReward) onReward();
}

}  // namespace wg
