#pragma once
// The bullet weapon and the base of every burst-firing skill: each cooldown
// fires `fireBulletCount` + BulletNumUp shots, all at once or one every
// `fireInterval` seconds. The burst's timer runs on scaled time also while the
// battle is paused (the shots then wait in place); a new fire restarts a burst
// still running, so bursts never overlap.
#include "engine/core/Math.h"
#include "skill/BaseSkill.h"

namespace wg {

class Entity;

class Skill_Bullet : public BaseSkill {
public:
    int bulletCount() const { return bulletCount_; }
    int totalBulletCount() const { return totalBulletCount_; }
    bool IsBursting() const { return bursting_; }

protected:
    void OnFire() override;
    // One shot of the burst.
    virtual void Fire();

    // Shots per fire after BulletNumUp.
    int ShotCount() const;
    // Starts a burst of `shots`: the first now, the others on the timer.
    void StartBurst(int shots);
    // Spends one shot of the burst; the last one stops the timer.
    void SpendShot();
    // Removes a one-shot skill after its last shot.
    void RemoveWhenEmpty();
    // The owner's last move direction, a unit vector (straight up when it never moved).
    eng::Vec3 OwnerDir() const;

    void Update() override;

private:
    int bulletCount_ = 0;       // shots left in the burst
    int totalBulletCount_ = 0;  // shots of the burst
    float fireIntervalTime_ = 0.0f;
    bool bursting_ = false;              // the repeating shot timer runs
    float nextShotIn_ = 0.0f;            // seconds until the timer's next shot
    unsigned long long burstFrame_ = 0;  // the frame the burst began (its time starts after it)
};

}  // namespace wg
