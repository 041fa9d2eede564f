#pragma once
// The hero's health bar, just above the hero. The camera keeps the hero in the
// middle of the view, so the bar is placed once, at start.
//
// Template layout: a Slider on the node (or `sliderPath` below it).
#include <string>

#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng::ui {
class Slider;
}

namespace wg {

class Player;

class PlayerHpBar : public eng::Component {
public:
    std::string sliderPath;        // empty: the Slider on this node
    float heightAboveHero = 0.5f;  // world units above the hero's position; the art decides

    ENG_REFLECT(PlayerHpBar, sliderPath, heightAboveHero)

    void RefreshPos();
    // Asks for one refresh at the end of the frame, however many changes come.
    void RefreshHp();
    bool dirty() const { return dirty_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    eng::Coroutine RefreshAtEndOfFrames();

    eng::Handle<eng::ui::Slider> slider_;
    eng::Handle<Player> player_;
    bool dirty_ = false;
};

}  // namespace wg
