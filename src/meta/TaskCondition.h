#pragma once

namespace wg {

// What a task counts; the reporter of each is the battle run, the hero, a
// monster, sharing, ads or the activity list.
enum class TaskCondition : int {
    HeroLv = 1,
    LifeTime = 2,
    AnySuperSkillCount = 3,
    AddSkill = 4,
    SkillLv = 5,
    NormalSkillCountInEnd = 6,
    SuperSkillCountInEnd = 7,
    AddHp = 8,
    AddCurrencyCount = 9,
    EnemyCount = 10,
    KillBoss = 11,
    ShareCount = 12,
    RecordShareCount = 13,
    WatchAdCount = 14,
    InviteCount = 15,
    FollowDouYin = 16,
    Subscription = 17,
};

}  // namespace wg
