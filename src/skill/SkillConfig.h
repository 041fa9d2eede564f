#pragma once
#include <string>
#include <vector>

#include "audio/AudioClipConfig.h"
#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "entity/BuffConfig.h"
#include "framework/LoadAssetReference.h"
#include "skill/SkillEnum.h"
#include "skill/SkillSynthesis.h"
#include "skill/SkillTargetType.h"
#include "types/AdditionCount.h"

namespace wg {

// One skill of a hero or monster. Times are seconds, speeds world units per
// second (elves: degrees per second), angles degrees.
struct SkillConfig {
    std::string id;
    SkillEnum skillType{};
    std::string skillName;
    std::string desc;
    bool initIsUnlock = false;
    bool isSuper = false;
    bool isPassiveSkill = false;
    bool isHiddenSkill = false;
    bool isHideCard = false;
    SkillSynthesis skillSynthesis;
    std::vector<AdditionCount> additionCountList;  // sorted by lv
    SpriteReference icon;
    int maxLv = 8;
    std::vector<int> damageRange{0, 0};  // min and max base damage, both inclusive
    float cd = 0.0f;
    int fireBulletCount = 0;  // 0: never fires by cooldown
    float fireInterval = 0.0f;
    float damageInterval = 0.0f;
    float hitForce = 0.0f;
    float hitForceTime = 0.0f;
    SkillTargetType targetType{};
    float fireAngle = 0.0f;
    bool isSymmetricalAngle = false;
    float bulletMoveSpeed = 0.0f;
    float bulletUpOffset = 0.0f;
    float bulletUpDownRandomOffset = 0.0f;
    bool bulletMoveSpeedAddition = true;
    bool atkRangeUpAddition = true;
    float recoveryDuration = 5.0f;
    int recoveryOnColliderCount = 0;  // 0: unlimited contacts
    bool recoveryOutOfCamera = false;
    bool bounceWall = false;
    bool autoSyncMoveDirRotation = false;
    eng::Vec3 moveAccel;  // direction and, as its length, the rate
    float radius = 0.0f;
    float birdBoomRange = 0.0f;
    float invincibleTime = 0.0f;
    bool emptyBulletRemove = false;
    float removeInTime = 0.0f;
    TemplateReference effectPrefab;
    std::vector<BuffConfig> buffList;
    AudioClipConfig fireAudioConfig;

    // The entries of level `lv`; the list is sorted, so the scan stops at the first higher level.
    std::vector<AdditionCount> GetAdditionCounts(int lv) const;

    ENG_REFLECT(SkillConfig, id, skillType, skillName, desc, initIsUnlock, isSuper, isPassiveSkill, isHiddenSkill,
                isHideCard, skillSynthesis, additionCountList, icon, maxLv, damageRange, cd, fireBulletCount,
                fireInterval, damageInterval, hitForce, hitForceTime, targetType, fireAngle, isSymmetricalAngle,
                bulletMoveSpeed, bulletUpOffset, bulletUpDownRandomOffset, bulletMoveSpeedAddition, atkRangeUpAddition,
                recoveryDuration, recoveryOnColliderCount, recoveryOutOfCamera, bounceWall, autoSyncMoveDirRotation,
                moveAccel, radius, birdBoomRange, invincibleTime, emptyBulletRemove, removeInTime, effectPrefab,
                buffList, fireAudioConfig)
};

}  // namespace wg
