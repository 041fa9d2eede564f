#pragma once
// A weapon that fires a burst of shots each cooldown: fireBulletCount plus
// the (truncated) BulletNumUp additions. With more than one shot and a
// fireInterval above 0 the first shot leaves at once and the others one
// interval apart; otherwise the whole burst leaves in the same frame. A new
// fire cancels a burst still running, so bursts never overlap.
//
// The shot timer runs on scaled game time in the skill's own frame step, so
// it keeps going while the battle is paused (shots made then wait in place),
// and costs no allocation per burst.
#include "skill/BaseSkill.h"

namespace wg {

class BurstSkill : public BaseSkill {
public:
    int bulletCount() const { return bulletCount_; }
    int totalBulletCount() const { return totalBulletCount_; }
    bool burstRunning() const { return timerRunning_; }

protected:
    void OnFire() override;
    void Update() override;
    // Called at the start of each burst, before its first shot.
    virtual void OnBurstStart() {}
    // One shot; `shotIndex` counts the shots already made in this burst.
    virtual void FireShot(int shotIndex) = 0;

private:
    void Fire();

    int bulletCount_ = 0;       // shots left in the current burst
    int totalBulletCount_ = 0;  // shots of the current burst
    float fireIntervalTime_ = 0.0f;
    float nextShotIn_ = 0.0f;  // seconds until the timer's next shot
    bool timerRunning_ = false;
};

}  // namespace wg
