#include "ui/lobby/RoomOffers.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "meta/CommonDataManager.h"
#include "meta/TimedOffers.h"
#include "ui/UIManager.h"

namespace wg {

namespace {

using TimedOffers::AfterBattleOffer;
using TimedOffers::OfferPanel;
using Step = std::function<OfferPanel()>;

constexpr int kFirstRandomBattleCount = 6;

// `then` runs when the panel's close starts, or at once when there is none to open.
void OpenThen(OfferPanel offer, std::function<void()> then) {
    UIManager* manager = UIManager::Instance();
    if (offer && manager != nullptr) {
        manager->OpenUIThen(offer.name, std::move(offer.data), std::move(then));
    } else if (then) {
        then();
    }
}

// Each step is asked only when the previous one's panel closes: what it
// offers depends on what the player did there. The steps hold no room, which
// may be gone by then.
void RunChain(std::shared_ptr<const std::vector<Step>> steps, std::size_t next) {
    if (next >= steps->size()) return;
    OfferPanel offer = (*steps)[next]();
    OpenThen(std::move(offer), [steps, next] { RunChain(steps, next + 1); });
}

}  // namespace

void RoomOffers::RunFirstReturnChain() const {
    CommonDataManager::Instance()->SetHasOpenFirstAllIcon();
    auto steps = std::make_shared<const std::vector<Step>>(std::vector<Step>{
        [icon = heroFreeIcon_] { return TimedOffers::ShowHeroFree(icon); },
        TimedOffers::ShowWakeUpHero,
        TimedOffers::ShowCouponOffers,
        TimedOffers::ShowAdHero,
        TimedOffers::ShowCoinOffer,
        TimedOffers::ShowRingFree,
    });
    RunChain(std::move(steps), 0);
}

void RoomOffers::CheckBattleCountPanel() const {
    CommonDataManager& common = *CommonDataManager::Instance();
    if (!common.GetCommonData().needCheckBattleCount) return;
    common.RecordCheckBattleEnd();
    const int n = common.GetCommonData().battleCount;
    switch (n) {
        case 1: return RunFirstReturnChain();
        case 2: return OpenThen(TimedOffers::ShowWakeUpHero(), {});
        case 3: return OpenThen(TimedOffers::ShowHideHero(), {});
        case 4: return OpenThen(TimedOffers::ShowCouponOffers(), {});
        case 5: return OpenThen(TimedOffers::ShowAdHero(), {});
        default: break;
    }
    if (n < kFirstRandomBattleCount || n % 2 != 0) return;
    const std::vector<AfterBattleOffer> candidates = TimedOffers::RandomAfterBattleCandidates();
    if (candidates.empty()) return;
    const int pick = eng::Random::Shared().Range(0, static_cast<int>(candidates.size()) - 1);
    switch (candidates[static_cast<std::size_t>(pick)]) {
        // The random hero offers open their panels directly, without the step's checks and records.
        case AfterBattleOffer::HideHero: return OpenThen(TimedOffers::HideHeroOffer(), {});
        case AfterBattleOffer::AdHero: return OpenThen(TimedOffers::AdHeroOffer(), {});
        case AfterBattleOffer::WakeUp: return OpenThen(TimedOffers::ShowWakeUpHero(), {});
        case AfterBattleOffer::Coupon: return OpenThen(TimedOffers::ShowCouponOffers(), {});
        case AfterBattleOffer::Coin: return OpenThen(TimedOffers::ShowCoinOffer(), {});
    }
}

}  // namespace wg
