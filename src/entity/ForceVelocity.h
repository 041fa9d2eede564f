#pragma once
#include "engine/core/Math.h"

namespace wg {

// One knock-back push whose speed falls linearly from `force` to 0 over
// `totalTime` seconds.
struct ForceVelocity {
    eng::Vec3 forceDir;
    float force = 0.0f;  // world units per second at the start
    float passTime = 0.0f;
    float totalTime = 0.0f;

    ForceVelocity() = default;
    ForceVelocity(eng::Vec3 dir, float startForce, float duration)
        : forceDir(dir), force(startForce), totalTime(duration) {}
    ForceVelocity(float x, float y, float startForce, float duration)
        : ForceVelocity(eng::Vec3(x, y, 0.0f), startForce, duration) {}

    void UpdateTime(float time) { passTime += time; }
    bool IsFinish() const { return passTime >= totalTime; }
    // The push's velocity now; zero once it has finished.
    eng::Vec3 GetCurForce() const {
        if (IsFinish()) return {};
        return forceDir * eng::Lerp(force, 0.0f, passTime / totalTime);
    }
};

}  // namespace wg
