/*
 * Works out how long to wait after each frame by moving a due time on by one period per call. The
 * first call only sets the schedule's origin.
 */
#include "engine/time/FramePacer.h"

#include <cassert>

namespace eng {

FramePacer::FramePacer(int framesPerSecond)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))) {
    assert(framesPerSecond > 0 && "pace to a positive number of frames per second");
}

FramePacer::Clock::duration FramePacer::WaitAfterFrame(Clock::time_point frameEnd) {
    if (!started_) {
        started_ = true;
        nextFrameStart_ = frameEnd;
        return Clock::duration::zero();
    }
    // Steps from the due time, not from frameEnd: with a period of 16 ms, due at 100 and ended at
    // 110, the wait is 6.
    nextFrameStart_ += period_;
    if (nextFrameStart_ <= frameEnd) {
        nextFrameStart_ = frameEnd;
        return Clock::duration::zero();
    }
    return nextFrameStart_ - frameEnd;
}

}  // namespace eng
