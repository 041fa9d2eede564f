#pragma once
// One super weapon on offer (the trial, the super revive): its icon and name,
// and a button that takes it, after a rewarded video when it costs one.
//
// Template layout below the row: Icon (SkillIcon), NameText, TryBtn (Button,
// with its Label and the AdMark shown when the row costs a video).
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "skill/SuperWeaponTestConfig.h"
#include "ui/battle/BattleRewardVideo.h"

namespace wg {

class SuperWeaponTestItem : public eng::Component {
public:
    // `watchedAd`: the row was paid for by a rewarded video.
    using ClickCb = std::function<void(const std::string& skillId, bool watchedAd)>;

    void Init(SuperWeaponItemConfig config, std::string btnStr, ClickCb clickCb);
    void OnTryBtnClick();

    const SuperWeaponItemConfig& itemConfig() const { return itemConfig_; }
    // The panel holding the row is closing (or gone): a late video pays nothing.
    bool IsClosing() const;

protected:
    void Awake() override;

private:
    void OnWatched();

    SuperWeaponItemConfig itemConfig_;
    ClickCb onClickCb_;
    BattleRewardVideo video_;
};

}  // namespace wg
