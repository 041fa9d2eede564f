#pragma once
// A sprite animation clip set as authored: named states, each a list of frames.
//
//   {"states":[{"name":"run","loop":true,
//               "frames":[{"sprite":"hero_run_0","duration":0.1}, ...]}]}
//
// The first state is the one an animator starts in.
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Reflect.h"

namespace eng {

struct SpriteFrame {
    std::string sprite;
    float duration = 0.0f;  // seconds
    ENG_REFLECT(SpriteFrame, sprite, duration)
};

struct SpriteAnimationState {
    std::string name;
    bool loop = false;
    std::vector<SpriteFrame> frames;
    ENG_REFLECT(SpriteAnimationState, name, loop, frames)

    // Seconds of one play-through; negative frame durations count as 0.
    float TotalDuration() const;
};

struct SpriteAnimation {
    std::vector<SpriteAnimationState> states;
    ENG_REFLECT(SpriteAnimation, states)

    // Null when no state has that name; the first of equal names wins.
    const SpriteAnimationState* Find(std::string_view name) const;
};

}  // namespace eng
