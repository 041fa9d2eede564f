/*
 * Checks that a stored battle record with bad values is either repaired on loading or dropped. The
 * main test writes the record file, loads it through the battle, and compares the resulting data
 * with the expected numbers; a record that needed a repair must also leave a log entry. A last
 * test resumes a run from a repaired clock and lets it go on for a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleRunFixture.h"
#include "engine/core/Log.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;

using test::BattleRunTest;

// A resumable record of hero 2 on level 1, with `fields` replacing its values.
std::string Record(const std::string& fields) {
    // The override works by repeating a key: the given fields follow the defaults, and the later
    // of two equal keys has to win when the file is read. The defaults end in a comma, so the
    // fields must not be empty.
    return R"({"heroId":"2","levelId":"1","battleStatus":2,"battleTime":60,"coin":5,"fragmentCount":1,)"
           R"("hitEnemyCount":9,"recoveryHpCount":3,"heroHp":40,"heroLv":3,"heroExp":7,)" +
           fields + "}";
}

struct RepairCase {
    const char* name;
    std::string record;
    bool resumable;
    int battleTime;
    int coin;
    int heroLv;
    int heroHp;
    std::size_t hurtRecords;
    std::size_t skills;
    friend void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }
};

class ResumeRecordRepairTest : public BattleRunTest, public testing::WithParamInterface<RepairCase> {};

TEST_P(ResumeRecordRepairTest, TamperedRecordLoadsRepairedOrNotAtAll) {
    const RepairCase& c = GetParam();
    eng::test::WriteText(DataFile("ResumeBattleData"), c.record);
    eng::LogCapture log;

    battle().LoadResumeBattleData();

    const wg::BattleData& loaded = battle().ResumeBattleData();
    EXPECT_EQ(battle().CanResumeBattle(), c.resumable);
    EXPECT_EQ(loaded.battleTime, c.battleTime);
    EXPECT_EQ(loaded.coin, c.coin);
    EXPECT_EQ(loaded.heroLv, c.heroLv);
    EXPECT_EQ(loaded.heroHp, c.heroHp);
    EXPECT_EQ(loaded.weaponHurtList.size(), c.hurtRecords);
    EXPECT_EQ(loaded.skillList.size(), c.skills);
    EXPECT_GE(loaded.fragmentCount, 0);
    EXPECT_GE(loaded.hitEnemyCount, 0);
    EXPECT_GE(loaded.recoveryHpCount, 0);
    EXPECT_GE(loaded.heroExp, 0);
    // Matched by name, so renaming that case would make the log check expect a repair.
    const bool untouched = std::string(c.name) == "SoundRecord";
    EXPECT_EQ(log.Contains("续战存档"), !untouched) << "a repair or a drop is logged with the file";
}

constexpr int kMaxTime = wg::BattleData::kMaxBattleSeconds;

// The numbers after the resumable flag are time, coin, level, hp, hurt records and skills. In the
// broken lists, an entry without a skill id goes, and so does a skill at level 0, while a hurt
// record with negative numbers is kept; one of each remains. A dropped record reads as all zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResumeRecordRepairTest,
    testing::Values(
        RepairCase{"SoundRecord", Record(R"("skillList":[{"skillId":"101","lv":2}])"), true, 60, 5, 3, 40, 0, 1},
        RepairCase{"ClockAtTheIntLimit", Record(R"("battleTime":2147483647)"), true, kMaxTime, 5, 3, 40, 0, 0},
        RepairCase{"NegativeTakings",
                   Record(R"("coin":-500,"fragmentCount":-2,"hitEnemyCount":-1,"recoveryHpCount":-9,"heroExp":-3)"),
                   true, 60, 0, 3, 40, 0, 0},
        RepairCase{"NegativeLevelAndTime", Record(R"("heroLv":-4,"battleTime":-30)"), true, 0, 5, 1, 40, 0, 0},
        RepairCase{"BrokenListEntries",
                   Record(R"("weaponHurtList":[{"skillId":"","hurtValue":5},{"skillId":"101","startTime":-4,)"
                          R"("endTime":-1,"endLv":-2,"hurtValue":-8}],)"
                          R"("skillList":[{"skillId":"","lv":2},{"skillId":"101","lv":0},{"skillId":"102","lv":3}])"),
                   true, 60, 5, 3, 40, 1, 1},
        RepairCase{"PausedWithNegativeHp", Record(R"("battleStatus":3,"heroHp":-20)"), false, 60, 5, 3, 0, 0, 0},
        // Unusable: the run cannot be resumed, so the record is dropped.
        RepairCase{"UnknownStatus", Record(R"("battleStatus":9)"), false, 0, 0, 0, 0, 0, 0},
        RepairCase{"NoLevel", Record(R"("levelId":"")"), false, 0, 0, 0, 0, 0, 0},
        RepairCase{"NoHero", Record(R"("heroId":"")"), false, 0, 0, 0, 0, 0, 0}),
    test::kCaseName);

// The observed fault: a stored battleTime of 2147483647 wrapped to -2147483648
// one second into the resumed run.
TEST_F(BattleRunTest, ResumedRunFromATamperedClockKeepsCountingUp) {
    AddConfig("HeroConfig", R"({"id":"2"})");
    AddConfig("LevelConfig", R"({"id":"1","level":1,"difficultyLevel":1})");
    eng::test::WriteText(DataFile("ResumeBattleData"), Record(R"("battleTime":2147483647)"));
    {
        eng::LogCapture repaired;
        battle().LoadResumeBattleData();
    }
    battle().ResumeLastBattle();
    battle().StartBattle();

    BattleSeconds(1);

    // The cap is applied on loading, not to the running clock, so a second later the time stands
    // one above it.
    EXPECT_EQ(battle().BattleTime(), wg::BattleData::kMaxBattleSeconds + 1);
}

}  // namespace
