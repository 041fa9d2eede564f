/*
 * Each fire loads the shot count, then either drains it in one loop or leaves the rest to a
 * countdown in Update. Both paths go through Fire, which spends a shot before FireShot places it.
 */
#include "skill/weapons/BurstSkill.h"

#include "engine/runtime/Runtime.h"

namespace wg {

void BurstSkill::OnFire() {
    const SkillConfig& config = GetSkillConfig();
    const int shots = config.fireBulletCount + static_cast<int>(GetAllAdditionCount(AdditionType::BulletNumUp));
    bulletCount_ = totalBulletCount_ = shots;
    fireIntervalTime_ = config.fireInterval;
    timerRunning_ = false;
    OnBurstStart();
    if (shots > 1 && fireIntervalTime_ > 0.0f) {
        timerRunning_ = true;
        nextShotIn_ = fireIntervalTime_;
        Fire();
        return;
    }
    while (bulletCount_ > 0) Fire();
}

void BurstSkill::Fire() {
    const int shotIndex = totalBulletCount_ - bulletCount_;
    if (--bulletCount_ <= 0) timerRunning_ = false;
    FireShot(shotIndex);
}

void BurstSkill::Update() {
    if (!timerRunning_) return;
    nextShotIn_ -= eng::Runtime::Get().time().deltaTime();
    // Drift-free: a late frame fires what the period owes.
    while (timerRunning_ && nextShotIn_ <= 0.0f) {
        // Adding the interval keeps the overshoot: at 0.1 s, a 0.25 s frame fires two shots and
        // leaves 0.05.
        nextShotIn_ += fireIntervalTime_;
        Fire();
    }
}

}  // namespace wg
