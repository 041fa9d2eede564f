/*
 * Sums a state's frame times and looks states up by name with a linear search.
 */
#include "engine/anim/SpriteAnimation.h"

#include <algorithm>

namespace eng {

float SpriteAnimationState::TotalDuration() const {
    float total = 0.0f;
    for (const SpriteFrame& frame : frames) total += std::max(frame.duration, 0.0f);
    return total;
}

// The result points into `states`, so it is valid only while that vector stays unchanged.
const SpriteAnimationState* SpriteAnimation::Find(std::string_view name) const {
    const auto it =
        std::find_if(states.begin(), states.end(), [name](const SpriteAnimationState& s) { return s.name == name; });
    return it == states.end() ? nullptr : &*it;
}

}  // namespace eng
