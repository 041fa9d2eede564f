/*
 * Stands in for the hero, the battle scene and the account by turning calls into short text lines
 * in a CallLog. The three doubles keep a reference to the log they are given, so handing them the
 * same one yields a single sequence across them, and the log must outlive them. Queries are
 * answered from public fields that a test can set, and are not logged. Enum values appear as their
 * numbers.
 */
#pragma once
// Test doubles for what the battle run talks to: the battle scene with its
// hero, and the account. Each notes its calls in one shared
// CallLog so that tests can check the order across them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "battle/IBattleAccount.h"
#include "battle/IBattleWorld.h"
#include "support/TestSupport.h"

namespace test {

// Bonuses, health and position really change, so code that reads them back sees the effect of its
// own calls.
class FakeBattleHero final : public wg::IBattleHero {
public:
    explicit FakeBattleHero(CallLog& log) : log_(log) {}

    // A type that was never added reads as 0, and looking it up adds no entry.
    float GetAdditionCount(wg::AdditionType type) const override {
        const auto it = additions.find(type);
        return it == additions.end() ? 0.0f : it->second;
    }
    void AddAdditionCount(const wg::AdditionCount& addition) override {
        // Additions of one type sum up, while the log shows the single call: 0.5 and then 0.25
        // leave 0.75 but log 0.25 last.
        additions[addition.type] += addition.count;
        log_.Add(fmt::format("addition {} {}", static_cast<int>(addition.type), addition.count));
    }
    int Hp() const override { return hp; }
    void AddHp(int value, bool recordAddHp) override {
        // Not capped: healing 30 from the initial 100 gives 130 and logs "heal 30", with "
        // recorded" added when the flag is set.
        hp += value;
        log_.Add(fmt::format("heal {}{}", value, recordAddHp ? " recorded" : ""));
    }
    // Only logged; heldSkills stays as the test set it.
    void GainOrUpgradeSkill(const std::string& skillId) override { log_.Add("skill " + skillId); }
    eng::Vec3 Position() const override { return position; }
    void SetPosition(eng::Vec3 p) override {
        position = p;
        // The log leaves out z, though the stored position keeps it.
        log_.Add(fmt::format("hero to {},{}", p.x, p.y));
    }
    std::vector<wg::SkillLv> HeldSkills() const override { return heldSkills; }
    wg::NormalSkillCounts CountNormalSkills() const override { return normalSkillCounts; }

    std::map<wg::AdditionType, float> additions;
    int hp = 100;
    eng::Vec3 position;
    std::vector<wg::SkillLv> heldSkills;
    wg::NormalSkillCounts normalSkillCounts;

private:
    CallLog& log_;
};

class FakeBattleWorld final : public wg::IBattleWorld {
public:
    // The hero gets the parameter and not log_, because hero is declared first and log_ is not yet
    // bound at that point.
    explicit FakeBattleWorld(CallLog& log) : hero(log), log_(log) {}

    wg::IBattleHero& Hero() override { return hero; }
    void ShowHpDecNum(eng::Vec3 pos, wg::HpDecNumType type, int num) override {
        log_.Add(fmt::format("number {} {} at {},{}", static_cast<int>(type), num, pos.x, pos.y));
    }
    void CreateBossMap(std::string_view id) override { log_.Add(fmt::format("boss map {}", id)); }
    void RemoveAllEnemy() override { log_.Add("remove enemies"); }
    void UpdateCameraBound() override { log_.Add("camera bound"); }
    // The flags are written as words, for example "bound true false".
    void SetBoundSize(bool x, bool y) override { log_.Add(fmt::format("bound {} {}", x, y)); }
    void CreateOnceSpawnById(std::string_view id) override { log_.Add(fmt::format("once spawn {}", id)); }

    FakeBattleHero hero;

private:
    CallLog& log_;
};

// Keeps no balances or records; what was asked for can be read only from the log.
class RecordingBattleAccount final : public wg::IBattleAccount {
public:
    explicit RecordingBattleAccount(CallLog& log) : log_(log) {}

    void AddCurrencyCount(wg::CurrencyType type, int count) override {
        log_.Add(fmt::format("currency {} {}", static_cast<int>(type), count));
    }
    void RecordBattleCount() override { log_.Add("battle count"); }
    void RecordLifeTime(std::string_view levelId, int battleTime) override {
        log_.Add(fmt::format("level {} survived {}", levelId, battleTime));
    }
    void CheckLevelUnlock(std::string_view levelId, int battleTime) override {
        log_.Add(fmt::format("level {} unlocks after {}", levelId, battleTime));
    }
    void RecordKillBoss(std::string_view levelId) override { log_.Add(fmt::format("level {} boss killed", levelId)); }
    // The three overloads log different shapes, so a test can tell which was called: "task 3 +1"
    // here, "task 3 currency 1 +5" with a currency, and named fields with a parameter set.
    void RecordTask(wg::TaskCondition condition, int addCount) override {
        log_.Add(fmt::format("task {} +{}", static_cast<int>(condition), addCount));
    }
    void RecordTask(wg::TaskCondition condition, wg::CurrencyType type, int count) override {
        log_.Add(fmt::format("task {} currency {} +{}", static_cast<int>(condition), static_cast<int>(type), count));
    }
    void RecordTask(wg::TaskCondition condition, const wg::TaskConditionParam& p) override {
        log_.Add(fmt::format("task {} lv={} hero={} time={} skill={} count={}", static_cast<int>(condition), p.lv,
                             p.heroId, p.time, p.skillId, p.count));
    }

private:
    CallLog& log_;
};

}  // namespace test
