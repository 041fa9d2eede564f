/*
 * Tests the account config records against the rules the game relies on and reports each breach on
 * the RecordCheck opened for the record at hand. The task and prop checks walk their whole table,
 * while the checks on single configs do nothing when that config is absent. The helpers at the top
 * hold the shared rules for currency amounts, task rewards and condition ids. A breach seldom ends
 * a check, so one pass can report several for the same record.
 */
#include "meta/AccountContentChecks.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "meta/CurrencyConfig.h"
#include "meta/ExchangeCodeConfig.h"
#include "meta/ExchangeCodeText.h"
#include "meta/HeroConfig.h"
#include "meta/HeroState.h"
#include "meta/PropConfig.h"
#include "meta/RoomActConfig.h"
#include "meta/TaskConfig.h"

namespace wg {
namespace {

// The type is judged first, so an unknown type with a count of 0 gives one message, not two. The
// smallest count accepted is 1.
void ExpectCurrencyCount(RecordCheck& record, const CurrencyCount& amount, std::string_view field) {
    if (!IsCurrency(amount.type))
        record.Fail(fmt::format("{} 的货币类型 {} 不存在", field, static_cast<int>(amount.type)));
    else if (amount.count <= 0)
        record.Fail(fmt::format("{} 的数量 {} 不是正数", field, amount.count));
}

// Checks only the field that the reward type selects; what the other reward fields hold is
// ignored. The prefix builds the field name for the message, so "reward" with a skill reports
// "rewardSkillId".
void ExpectReward(const ContentCheck& check, RecordCheck& record, TaskRewardType type, const CurrencyCount& currency,
                  const std::string& heroId, const std::string& skillId, std::string_view prefix) {
    switch (type) {
        case TaskRewardType::Skill:
            record.ExpectRecord(check.config, "SkillConfig", skillId, fmt::format("{}SkillId", prefix));
            return;
        case TaskRewardType::Hero:
            record.ExpectRecord(check.config.Table<HeroConfig>(), heroId, fmt::format("{}HeroId", prefix));
            return;
        case TaskRewardType::Currency:
            ExpectCurrencyCount(record, currency, fmt::format("{}CurrencyCount", prefix));
            return;
    }
    // Reached only by a number outside the enum, since each case above returns.
    record.Fail(fmt::format("{}Type {} 不是有效的奖励类型", prefix, static_cast<int>(type)));
}

// "0" is the condition's "any".
bool NamesOne(const std::string& id) { return id != "0"; }

// Checks the id or amount that the task's condition uses. Conditions not listed here pass without
// a test.
void CheckConditionIds(const ContentCheck& check, RecordCheck& record, const TaskConfig& task) {
    switch (task.condition) {
        case TaskCondition::LifeTime:
            if (NamesOne(task.heroId)) record.ExpectRecord(check.config.Table<HeroConfig>(), task.heroId, "heroId");
            break;
        case TaskCondition::AddSkill:
        case TaskCondition::SkillLv:
            if (NamesOne(task.skillId)) record.ExpectRecord(check.config, "SkillConfig", task.skillId, "skillId");
            break;
        // There is no "any" for a boss: "0" is looked up like every other id.
        case TaskCondition::KillBoss: record.ExpectRecord(check.config, "MonsterConfig", task.bossId, "bossId"); break;
        case TaskCondition::AddCurrencyCount: ExpectCurrencyCount(record, task.currencyCount, "currencyCount"); break;
        default: break;
    }
}

}  // namespace

void CheckTaskContent(const ContentCheck& check) {
    for (const auto& task : check.config.Table<TaskConfig>().GetAll()) {
        RecordCheck record = check.About(*task);
        ExpectReward(check, record, task->rewardType, task->rewardCurrencyCount, task->rewardHeroId,
                     task->rewardSkillId, "reward");
        // The special reward fields are looked at only when the task says it has one, so they may
        // stay unfilled otherwise.
        if (task->hasFirstSpecialReward)
            ExpectReward(check, record, task->firstSpecialRewardType, task->specialRewardCurrencyCount,
                         task->specialRewardHeroId, task->specialRewardSkillId, "specialReward");
        CheckConditionIds(check, record, *task);
    }
}

void CheckPropContent(const ContentCheck& check) {
    // The icons are held to the art with every other config picture (CheckConfigArtContent).
    for (const auto& prop : check.config.Table<PropConfig>().GetAll()) {
        RecordCheck record = check.About(*prop);
        // An empty list also makes maxLv 0 below, so each addition of such a prop is reported as
        // well.
        if (prop->costList.empty()) record.Fail("costList 为空, 道具没有等级");
        for (const int cost : prop->costList) {
            if (cost <= 0) record.Fail(fmt::format("costList 的价格 {} 不是正数", cost));
        }
        // Each price stands for one level: with three prices, additions may name levels 1 to 3.
        const int maxLv = static_cast<int>(prop->costList.size());
        for (const auto& addition : prop->additionCountList) {
            if (addition.lv < 1 || addition.lv > maxLv)
                record.Fail(fmt::format("additionCountList 的 lv {} 不在 1-{} 之间", addition.lv, maxLv));
        }
    }
}

void CheckCurrencyContent(const ContentCheck& check) {
    const auto* currency = check.config.Single<CurrencyConfig>();
    if (currency == nullptr) return;
    RecordCheck record = check.AboutSingle(CurrencyConfig::ReflectName());
    for (const auto& grant : currency->initCurrency) ExpectCurrencyCount(record, grant, "initCurrency");
    // The types are listed by hand, so a type missing from this list is not tested for its texts.
    for (const auto type : {CurrencyType::Coin, CurrencyType::Fragment, CurrencyType::RandomCoupon}) {
        if (currency->GetCurrencyName(type).empty() || currency->GetCurrencyDesc(type).empty())
            record.Fail(fmt::format("货币 {} 缺少名称或描述", static_cast<int>(type)));
    }
    if (currency->shareMaxCount <= 0) record.Fail(fmt::format("shareMaxCount {} 不是正数", currency->shareMaxCount));
}

void CheckExchangeCodeContent(const ContentCheck& check) {
    const auto* codes = check.config.Single<ExchangeCodeConfig>();
    if (codes == nullptr) return;
    // Codes met so far, kept across the whole list so that a repeat is found wherever it stands.
    std::set<std::string> seen;
    for (const auto& entry : codes->codeList) {
        // The code itself labels the record, so a message can be traced to its entry in the list.
        RecordCheck record = check.AboutSingle(ExchangeCodeConfig::ReflectName(), entry.code);
        // What a player types is trimmed and upper-cased before the lookup.
        if (entry.code.empty() || entry.code != ExchangeCodeText::ToUpperAscii(ExchangeCodeText::Trim(entry.code)))
            record.Fail("兑换码无法输入: 应为不带空白的大写文字");
        // The insert fails for a code already in the set, so the first entry passes and each
        // repeat is reported. Codes are compared as written: "ab" does not count as a repeat of
        // "AB", but it has already failed the test above.
        if (!seen.insert(entry.code).second) record.Fail("兑换码重复");
        switch (entry.rewardType) {
            case ExchangeCodeRewardType::Currency:
                ExpectCurrencyCount(record, entry.rewardCurrencyCount, "rewardCurrencyCount");
                break;
            case ExchangeCodeRewardType::HiddenHero: break;  // the hero is the room's hidden hero
            // Catches a number in the config that matches neither reward type.
            default: record.Fail(fmt::format("rewardType {} 不是有效的奖励类型", static_cast<int>(entry.rewardType)));
        }
    }
}

void CheckRoomActContent(const ContentCheck& check) {
    const auto* room = check.config.Single<RoomActConfig>();
    if (room == nullptr) return;
    RecordCheck record = check.AboutSingle(RoomActConfig::ReflectName());
    const auto& heroes = check.config.Table<HeroConfig>();
    // Both offers stand only while their hero is unseen: a hero a new account
    // already knows would never be offered to anyone.
    for (const auto& [heroId, field] : {std::pair{&room->heroFreeId, "heroFreeId"}, {&room->adHeroId, "adHeroId"}}) {
        // An id without a record is reported here and skipped, because the next line dereferences
        // the record it looks up.
        if (!record.ExpectRecord(heroes, *heroId, field)) continue;
        if (heroes.Get(*heroId)->initHeroState != HeroState::UnFind)
            record.Fail(fmt::format("{} 的英雄 {} 在新账号中已被发现, 这个活动永远不会出现", field, *heroId));
    }
    // The hidden hero only has to exist; unlike the two offers above, its state in a new account
    // is not tested.
    record.ExpectRecord(heroes, room->hideHeroId, "hideHeroId");
    record.ExpectRecord(check.config.Table<PropConfig>(), room->ringId, "ringId");
    for (const auto& reward : room->idleRewardList) ExpectCurrencyCount(record, reward, "idleRewardList");
}

}  // namespace wg
