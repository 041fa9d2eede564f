#pragma once
// The desktop stand-in for a rewarded video on screen: a countdown the viewer
// sits through to earn the reward, and a close button that appears after a
// while. RewardVideoOverlay advances it each frame and forwards the close tap.
// Main thread.
#include <functional>

namespace wg {

struct SimulatedVideoTiming {
    float durationSeconds = 15.0f;
    // The close button appears this long after the start; closing before the
    // end of the countdown forfeits the reward.
    float closableAfterSeconds = 5.0f;
};

class SimulatedRewardVideo {
public:
    using CompletedCallback = std::function<void()>;
    using ClosedCallback = std::function<void(bool rewardGranted)>;

    SimulatedRewardVideo(SimulatedVideoTiming timing, CompletedCallback onCompleted, ClosedCallback onClosed);

    float durationSeconds() const { return timing_.durationSeconds; }
    float remainingSeconds() const;
    // The countdown label: whole seconds rounded up, so it reads 0 only at the end.
    int remainingWholeSeconds() const;
    bool closeAllowed() const;
    // The countdown ran out before the viewer closed the video.
    bool rewardGranted() const { return completed_; }
    bool closed() const { return closed_; }

    // Real seconds, not scaled game time: the video plays while the game is paused.
    void Advance(float seconds);
    // The close button. False, with no effect, while closing is not allowed or
    // once closed.
    bool Close();

private:
    SimulatedVideoTiming timing_;
    CompletedCallback onCompleted_;
    ClosedCallback onClosed_;
    float elapsed_ = 0.0f;
    bool completed_ = false;
    bool closed_ = false;
};

}  // namespace wg
