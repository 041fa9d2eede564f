/*
 * Decides whether a task's goal is met by switching on its condition: some conditions compare
 * fields of the single report in `param`, the counted ones compare the accumulated `count`.
 * Nothing is changed here, so the caller must add a report's progress to `count` before asking.
 */
#include "meta/TaskCompletion.h"

namespace wg {
namespace {

constexpr std::string_view kAnyId = "0";

bool Matches(const std::string& required, const std::string& reported) {
    return required == kAnyId || required == reported;
}

}  // namespace

bool CheckTaskComplete(const TaskConfig& config, int count, const TaskConditionParam& param) {
    switch (config.condition) {
        case TaskCondition::HeroLv: return param.lv >= config.lv;
        case TaskCondition::LifeTime: return Matches(config.heroId, param.heroId) && param.time >= config.time;
        case TaskCondition::AddSkill: return Matches(config.skillId, param.skillId);
        case TaskCondition::SkillLv: return Matches(config.skillId, param.skillId) && param.lv >= config.lv;
        case TaskCondition::NormalSkillCountInEnd:
        case TaskCondition::SuperSkillCountInEnd: return param.count >= config.count;
        // The currency type is not tested here, because RecordTask has already filtered the tasks
        // by it. With a target of 100, a count of 99 fails and 100 completes.
        case TaskCondition::AddCurrencyCount: return count >= config.currencyCount.count;
        // Compared exactly: `kAnyId` is no wildcard for bosses.
        case TaskCondition::KillBoss: return param.bossId == config.bossId;
        case TaskCondition::AnySuperSkillCount:
        case TaskCondition::AddHp:
        case TaskCondition::EnemyCount:
        case TaskCondition::ShareCount:
        case TaskCondition::RecordShareCount:
        case TaskCondition::WatchAdCount:
        case TaskCondition::InviteCount:
        case TaskCondition::FollowDouYin:
        case TaskCondition::Subscription: return count >= config.count;
    }
    return false;
}

}  // namespace wg
