#pragma once
// Frame time. Gameplay runs on scaled time (the battle's double speed sets a
// time scale of 2); menus and real-world timers use unscaled or real time.
// Units are seconds.
#include <cstdint>

namespace eng {

class Time {
public:
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    // Scaled game time since the runtime started.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // Wall time since start, independent of frames (fixed steps headless too).
    double realtimeSinceStartup() const { return realtime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Called by the runtime once at the start of each frame.
    void BeginFrame(float unscaledDt, double realtime) {
        unscaledDeltaTime_ = unscaledDt;
        deltaTime_ = unscaledDt * timeScale_;
        unscaledTime_ += unscaledDt;
        time_ += deltaTime_;
        realtime_ = realtime;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace eng
