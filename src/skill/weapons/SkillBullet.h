#pragma once
// The bullet weapon and the base of every burst-firing skill (whip, fan,
// lightning ring, meteorite, skeleton bomb). Each cooldown fires
// `fireBulletCount` + BulletNumUp shots, all at once or, with more than one
// and a `fireInterval` above 0, the first at once and the others one interval
// apart. The burst's timer runs on scaled time in the skill's own frame step,
// also while the battle is paused (the shots then wait in place), and costs
// no allocation; a new fire restarts a burst still running, so bursts never
// overlap.
//
// A member places one shot by overriding Fire(); the burst has spent the
// shot's count before it is called, so a shot whose target or pooled object
// is missing is still spent. OnFire may be overridden to set up the burst
// (its aim, its facing) before calling StartBurst.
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
    // One shot of the burst: a bullet from the owner's fire position.
    virtual void Fire();

    // Shots per fire after BulletNumUp.
    int ShotCount() const;
    // Starts a burst of `shots`: the first now, the others on the timer.
    void StartBurst(int shots);
    // Inside Fire: how many shots of this burst came before this one.
    int ShotIndex() const { return totalBulletCount_ - bulletCount_ - 1; }
    // Removes a one-shot skill after its last shot.
    void RemoveWhenEmpty();
    // The owner's last move direction, a unit vector (straight up when it never moved).
    eng::Vec3 OwnerDir() const;

    void Update() override;

private:
    // Spends one shot (the last one stops the timer), then fires it.
    void NextShot();

    int bulletCount_ = 0;       // shots left in the burst
    int totalBulletCount_ = 0;  // shots of the burst
    float fireIntervalTime_ = 0.0f;
    bool bursting_ = false;              // the repeating shot timer runs
    float nextShotIn_ = 0.0f;            // seconds until the timer's next shot
    unsigned long long burstFrame_ = 0;  // the frame the burst began (its time starts after it)
};

}  // namespace wg
