/*
 * Checks hero and wake-up data and reports mistakes through RecordCheck, carrying on after a
 * failure so that one run can list several. CheckHeroContent goes through the hero table and
 * leaves the unlock rules to CheckUnlockWay. CheckWakeUpPoolContent counts the pool entries that
 * can be drawn and tests whether they suffice.
 */
#include "meta/HeroContentChecks.h"

#include <fmt/format.h>

#include "meta/AttributeAdditionCountConfig.h"
#include "meta/Constant.h"
#include "meta/HeroConfig.h"
#include "meta/HeroRandomWakeUpAttributeCommonConfig.h"

namespace wg {
namespace {

void CheckUnlockWay(RecordCheck& record, const HeroConfig& hero) {
    // Heroes that start at Unlock or a later state need no way to unlock. The comparison relies on
    // the order of the HeroState values.
    if (hero.initHeroState >= HeroState::Unlock) return;
    switch (hero.unlockType) {
        case HeroUnlockType::None: record.Fail("未解锁的英雄没有解锁方式 unlockType"); break;
        case HeroUnlockType::Currency:
            // A count of 0 fails as well, so a Currency hero cannot be free.
            if (!IsCurrency(hero.currencyCount.type) || hero.currencyCount.count <= 0)
                record.Fail("currencyCount 不是有效的解锁价格");
            break;
        case HeroUnlockType::Share:
            if (hero.shareNeedTime <= 0) record.Fail(fmt::format("shareNeedTime {} 不是正数", hero.shareNeedTime));
            break;
    }
}

}  // namespace

void CheckHeroContent(const ContentCheck& check) {
    for (const auto& hero : check.config.Table<HeroConfig>().GetAll()) {
        RecordCheck record = check.About(*hero);
        // Without an entry, HeroConfig::FirstSkillId has only an empty id to return.
        if (hero->skillIdList.empty()) record.Fail("skillIdList 为空, 英雄没有初始技能");
        for (const auto& id : hero->skillIdList) record.ExpectRecord(check.config, "SkillConfig", id, "skillIdList");
        // Battle walks the list by level and stops at the first later entry.
        record.ExpectSortedBy(
            hero->additionCountList, [](const AdditionCount& a) { return a.lv; }, "additionCountList", "lv");
        CheckUnlockWay(record, *hero);
    }
}

void CheckWakeUpPoolContent(const ContentCheck& check) {
    const auto* wakeUp = check.config.Single<HeroRandomWakeUpAttributeCommonConfig>();
    // Without this record there is no pool to check, so nothing is reported here.
    if (wakeUp == nullptr) return;
    RecordCheck record = check.AboutSingle(HeroRandomWakeUpAttributeCommonConfig::ReflectName());
    int candidates = 0;
    int legendary = 0;
    for (const auto& element : wakeUp->randomAdditionCountConfig.randomList) {
        // An id without a record is reported and skipped, which is why the Get below can be
        // dereferenced. An entry with zero or negative weight is skipped without a report and does
        // not count as a candidate.
        if (!record.ExpectRecord(check.config.Table<AttributeAdditionCountConfig>(), element.attributeAdditionId,
                                 "randomAdditionCountConfig attributeAdditionId") ||
            element.weight <= 0)
            continue;
        ++candidates;
        // Counted only among entries that passed the checks above, so a legendary attribute with
        // zero weight does not satisfy the last check.
        legendary +=
            check.config.Table<AttributeAdditionCountConfig>().Get(element.attributeAdditionId)->isSuper ? 1 : 0;
    }
    // A roll never repeats an attribute the hero holds, so a hero with every slot
    // filled still needs one more to reroll into.
    if (candidates <= Constant::HeroMaxWakeAttribute)
        record.Fail(
            fmt::format("可抽取的觉醒属性只有 {} 个, 应多于属性栏数 {}", candidates, Constant::HeroMaxWakeAttribute));
    // The probability-up offer raises the weight of legendary attributes only.
    if (legendary == 0) record.Fail("觉醒属性池没有传说属性");
}

}  // namespace wg
