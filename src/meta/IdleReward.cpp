/*
 * Computes how full the idle reward is and pays it out. The calculations take the time and room as
 * arguments; only Gain touches the managers, and it uses the progress its caller passes in.
 */
#include "meta/IdleReward.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigManager.h"
#include "framework/IPanelOpener.h"
#include "framework/TimeUtils.h"
#include "meta/CommonDataManager.h"
#include "meta/InventoryManager.h"
#include "meta/LobbyEvent.h"

namespace wg::IdleReward {

float Progress(std::int64_t now, std::int64_t idleRewardTime) {
    // After 5400 seconds this is 1.5 hours, so the progress is 0.5. The divisor 3 must stay in
    // step with kFullSeconds.
    const float hours = static_cast<float>(now - idleRewardTime) / 3600.0f;
    return std::clamp(hours / 3.0f, 0.0f, 1.0f);
}

std::int64_t SecondsToFull(std::int64_t now, std::int64_t idleRewardTime) {
    return std::max<std::int64_t>(0, idleRewardTime + kFullSeconds - now);
}

int FullAmount(const RoomActConfig& room, CurrencyType type) {
    int amount = 0;
    for (const CurrencyCount& entry : room.idleRewardList)
        if (entry.type == type) amount = entry.count;
    return amount;
}

int Payout(const RoomActConfig& room, CurrencyType type, float progress, bool watchedAd) {
    const float ratio = watchedAd ? 2.0f : 1.0f;
    // Flooring comes after doubling: a full amount of 25 at progress 0.5 pays 12, or 25 with an
    // ad.
    return static_cast<int>(std::floor(static_cast<float>(FullAmount(room, type)) * ratio * progress));
}

void Gain(float progress, bool watchedAd) {
    const RoomActConfig* room = ConfigManager::Instance()->Single<RoomActConfig>();
    // The clock restarts even when the room config is missing and nothing is paid.
    CommonDataManager::Instance()->RecordIdleRewardTime();
    if (room != nullptr) {
        InventoryManager& inventory = *InventoryManager::Instance();
        for (const CurrencyType type : {CurrencyType::Coin, CurrencyType::Fragment}) {
            const int count = Payout(*room, type, progress, watchedAd);
            if (count > 0) inventory.AddCurrencyCount(type, count);
        }
    }
    Panels::OpenMsgBox("已领取");
    LobbyEvent::OnRefreshActList().Invoke();
}

}  // namespace wg::IdleReward
