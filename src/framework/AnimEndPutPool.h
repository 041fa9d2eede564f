#pragma once
// On a pooled effect: each time the object becomes active, plays `animName`
// from its start and returns the object to `poolName` once the animation has
// played through (normalised time 1).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/coro/Coroutine.h"
#include "engine/json/Reflect.h"
#include "framework/MonoSingleton.h"

namespace wg {

class AnimEndPutPool : public eng::Component {
public:
    std::string poolName;  // authored
    std::string animName;  // authored

    ENG_REFLECT(AnimEndPutPool, poolName, animName)

protected:
    void OnEnable() override;

private:
    eng::Coroutine ReturnWhenPlayed();
};

}  // namespace wg
