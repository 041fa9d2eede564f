/*
 * Adds up the time played and derives the countdown, the reward and the permission to close from
 * it. Each callback runs at most once, because completed_ and closed_ are set before the call and
 * never cleared.
 */
#include "platform_desktop/ads/SimulatedRewardVideo.h"

#include <algorithm>
#include <cmath>

namespace wg {

SimulatedRewardVideo::SimulatedRewardVideo(SimulatedVideoTiming timing, CompletedCallback onCompleted,
                                           ClosedCallback onClosed)
    : timing_(timing), onCompleted_(std::move(onCompleted)), onClosed_(std::move(onClosed)) {}

float SimulatedRewardVideo::remainingSeconds() const { return std::max(0.0f, timing_.durationSeconds - elapsed_); }

int SimulatedRewardVideo::remainingWholeSeconds() const { return static_cast<int>(std::ceil(remainingSeconds())); }

bool SimulatedRewardVideo::closeAllowed() const {
    // Completion also allows closing, so a 3 s video with a 5 s close delay can be closed at 3 s.
    return !closed_ && (completed_ || elapsed_ >= timing_.closableAfterSeconds);
}

void SimulatedRewardVideo::Advance(float seconds) {
    if (closed_ || seconds <= 0.0f) return;
    elapsed_ += seconds;
    if (completed_ || elapsed_ < timing_.durationSeconds) return;
    completed_ = true;
    if (onCompleted_) onCompleted_();
}

bool SimulatedRewardVideo::Close() {
    if (!closeAllowed()) return false;
    closed_ = true;
    if (onClosed_) onClosed_(completed_);
    return true;
}

}  // namespace wg
