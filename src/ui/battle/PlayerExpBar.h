#pragma once
// The experience bar along the top edge with the hero's level ("Lv.3"). It
// learns of the run's PlayerData when the battle starts.
//
// Template layout: a Slider on the node (or `sliderPath` below it), `lvTextPath`.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng::ui {
class Slider;
}

namespace wg {

class PlayerData;

class PlayerExpBar : public eng::Component {
public:
    std::string sliderPath;  // empty: the Slider on this node
    std::string lvTextPath = "LvText";

    ENG_REFLECT(PlayerExpBar, sliderPath, lvTextPath)

    void OnBattleStart();
    // Asks for one refresh at the end of the frame, once the run's data is known.
    void RefreshExp();
    bool dirty() const { return dirty_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    eng::Coroutine RefreshAtEndOfFrame();

    eng::Handle<eng::ui::Slider> slider_;
    const PlayerData* playerData_ = nullptr;  // the battle manager's, which outlives every battle screen
    bool dirty_ = false;
    eng::Subscription battleStartSubscription_;
};

}  // namespace wg
