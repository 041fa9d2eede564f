#pragma once
// Plays the states of a SpriteAnimation: which sprite to show now, and how far
// the current state has played. Effects poll NormalizedTime() to return
// themselves to their pool once it reaches 1.
//
// Normalised time is elapsed time over the state's length: 0 at the start, 1
// when a play-through ends. It keeps growing afterwards: a once-state holds
// its last frame and stays at 1 or more, a looping state counts its loops
// (2.5 = halfway through the third). A state of zero length (no frames, or
// frames of no duration) is at 1 at once.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SpriteAnimation.h"

namespace eng {

class SpriteAnimator {
public:
    // Starts in the first state of `clips`, when it has any.
    explicit SpriteAnimator(std::shared_ptr<const SpriteAnimation> clips);

    // Switches to `state` at its start. Asking for the current state restarts it
    // only with `fromStart`. An unknown state is logged and changes nothing.
    void Play(std::string_view state, bool fromStart = true);
    // Moves on by dt seconds times the speed.
    void Update(float dt);

    // Empty when there is no state or the state has no frames.
    const std::string& CurrentSprite() const;
    const std::string& CurrentStateName() const;
    float NormalizedTime() const;
    // False with no state, and once a once-state has played through.
    bool IsPlaying() const;

    // Multiplies the time steps; 0 freezes the animation.
    void SetSpeed(float speed);
    float Speed() const { return speed_; }

private:
    void Enter(const SpriteAnimationState& state);
    std::size_t FrameAt(float seconds) const;

    std::shared_ptr<const SpriteAnimation> clips_;
    const SpriteAnimationState* state_ = nullptr;  // points into *clips_
    float length_ = 0.0f;
    float elapsed_ = 0.0f;
    std::size_t frame_ = 0;
    float speed_ = 1.0f;
};

}  // namespace eng
