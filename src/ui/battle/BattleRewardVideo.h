#pragma once
// A panel's rewarded video, one at a time: a second tap while a video plays
// starts nothing. Battle panels use the battle placement, others the lobby's. The reward runs only after a
// verified view, and only while the panel lives and is not closing.
#include <string>

#include "engine/core/Handle.h"
#include "platform/ads/AdsManager.h"

namespace wg {

class BattleRewardVideo {
public:
    enum class Placement { Battle, Lobby };

    bool showing() const { return showing_; }
    void Reset() { showing_ = false; }

    // `this` must be a member of `panel`: it is reached only while the panel lives.
    template <class Panel>
    void Show(Panel& panel, void (Panel::*onWatched)(), Placement placement = Placement::Battle) {
        AdsManager* ads = AdsManager::Instance();
        if (showing_ || ads == nullptr) return;
        showing_ = true;
        const eng::Handle<Panel> self(panel);
        const std::string& adId =
            placement == Placement::Battle ? ads->adIds().battleRewardVideoId : ads->adIds().roomRewardVideoId;
        ads->ShowRewardVideo(adId, [this, self, onWatched](bool rewarded, int) {
            Panel* p = self.Get();
            if (p == nullptr) return;
            showing_ = false;
            if (rewarded && !p->IsClosing()) (p->*onWatched)();
        });
    }

private:
    bool showing_ = false;
};

}  // namespace wg
