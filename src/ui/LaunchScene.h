#pragma once
// The launch scene's root object: the start button pulses until pressed; the
// press creates the persistent root with its managers and enters the lobby
// for the first time. Later presses are ignored.
//
// Scene layout: StartBtn (an eng::ui::Button) below the root.
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/Component.h"

namespace wg {

class LaunchScene : public eng::Component {
public:
    static constexpr float kPulseLarge = 1.8f;
    static constexpr float kPulseSmall = 1.6f;
    static constexpr float kPulseHalfSeconds = 0.5f;

    // Creates the persistent root (the game entry and the managers beside it).
    std::function<void()> gameEntry;

    void OnStartBtn();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Coroutine EnterGame();

    eng::TweenHandle seq_;
    bool started_ = false;
};

}  // namespace wg
