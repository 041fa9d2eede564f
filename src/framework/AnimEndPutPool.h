#pragma once
// On a pooled effect: each time the object becomes active, plays `animName`
// from its start and returns the object to `poolName` once the animation has
// played through (normalised time 1). The check is the component's own late
// step, so a showing allocates nothing (a hit spark per hit).
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "framework/MonoSingleton.h"

namespace wg {

class AnimEndPutPool : public eng::Component {
public:
    std::string poolName;  // authored
    std::string animName;  // authored

    ENG_REFLECT(AnimEndPutPool, poolName, animName)

    // Plays the animation again from its start, as a fresh showing.
    void Replay();
    // Playing, not yet returned.
    bool IsShowing() const { return waiting_; }
    // Showings started on this object so far.
    std::uint32_t showCount() const { return showCount_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    // Deactivation (the pool itself) ends the wait, so it cannot return twice.
    void OnDisable() override { waiting_ = false; }

private:
    eng::Handle<eng::Animator> animator_;
    bool waiting_ = false;
    std::uint32_t showCount_ = 0;
};

}  // namespace wg
