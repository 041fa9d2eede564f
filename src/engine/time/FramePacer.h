#pragma once
// Holds a frame loop to a rate when nothing else paces it (a display without
// vsync). The caller passes the steady-clock time at which a frame's work
// ended and sleeps for the answer. Frames keep to a fixed schedule, so a
// sleep that overshoots shortens the next wait instead of adding up; a frame
// that ran late starts the next one at once, without a burst to catch up.
#include <chrono>

namespace eng {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int framesPerSecond);

    Clock::duration WaitAfterFrame(Clock::time_point frameEnd);

private:
    Clock::duration period_;
    Clock::time_point nextFrameStart_{};  // when the coming frame is due to start
    bool started_ = false;
};

}  // namespace eng
