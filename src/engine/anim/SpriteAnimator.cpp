/*
 * Turns accumulated time into a frame index for the current state. Play and the constructor select
 * a state through Enter, which caches its length and resets the clock; Update then moves the clock
 * and picks the frame that CurrentSprite reads. The shared clip set keeps the state pointer valid.
 */
#include "engine/anim/SpriteAnimator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace eng {
namespace {

// The getters return references, so their empty answer needs an object that outlives the call.
const std::string kNone;

}  // namespace

SpriteAnimator::SpriteAnimator(std::shared_ptr<const SpriteAnimation> clips) : clips_(std::move(clips)) {
    assert(clips_ != nullptr && "give the animator a clip set; an empty one has no states");
    if (!clips_->states.empty()) Enter(clips_->states.front());
}

void SpriteAnimator::Play(std::string_view state, bool fromStart) {
    const SpriteAnimationState* next = clips_->Find(state);
    if (next == nullptr) {
        Log::Warning("动画状态不存在 {}", state);
        return;
    }
    if (next == state_ && !fromStart) return;
    Enter(*next);
}

void SpriteAnimator::Enter(const SpriteAnimationState& state) {
    state_ = &state;
    length_ = state.TotalDuration();
    elapsed_ = 0.0f;
    frame_ = 0;
    if (length_ <= 0.0f) Log::Warning("动画状态时长为0，视为已播完 {}", state.name);
}

void SpriteAnimator::Update(float dt) {
    if (state_ == nullptr || length_ <= 0.0f) return;
    elapsed_ += dt * speed_;
    // Only the frame lookup wraps; elapsed_ keeps growing because NormalizedTime counts loops from
    // it. With a length of 0.3, an elapsed 0.75 looks up 0.15.
    const float inLoop = state_->loop ? std::fmod(elapsed_, length_) : elapsed_;
    frame_ = FrameAt(inLoop);
}

// Needs at least one frame, or size() - 1 wraps around; Update ensures this by returning early
// when length_ is 0. Frames of no duration are skipped, and any time past the end gives the last
// frame.
std::size_t SpriteAnimator::FrameAt(float seconds) const {
    const std::size_t last = state_->frames.size() - 1;
    float end = 0.0f;
    for (std::size_t i = 0; i < last; ++i) {
        end += std::max(state_->frames[i].duration, 0.0f);
        if (seconds < end) return i;
    }
    return last;
}

const std::string& SpriteAnimator::CurrentSprite() const {
    if (state_ == nullptr || state_->frames.empty()) return kNone;
    return state_->frames[frame_].sprite;
}

const std::string& SpriteAnimator::CurrentStateName() const { return state_ == nullptr ? kNone : state_->name; }

float SpriteAnimator::NormalizedTime() const {
    if (state_ == nullptr) return 0.0f;
    return length_ > 0.0f ? elapsed_ / length_ : 1.0f;
}

bool SpriteAnimator::IsPlaying() const {
    return state_ != nullptr && (state_->loop ? length_ > 0.0f : elapsed_ < length_);
}

void SpriteAnimator::SetSpeed(float speed) {
    assert(speed >= 0.0f && "animations do not play backwards; author a reversed state instead");
    speed_ = speed;
}

}  // namespace eng
