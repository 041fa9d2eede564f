/*
 * Launches the program as a headless battle and judges it by its exit code and the text it prints.
 * StateHash and ClosingNumber pull values out of that output, and the tests compare them between
 * runs or against limits. Replays are checked by hash: a run and the replay of its record must end
 * in the same state. Other tests cover play without a player, the showcase mode and arguments that
 * must be refused. Each test has its own data directory, shared by the runs inside it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/RunWasteland.h"
#include "engine/json/Json.h"
#include "support/CaseName.h"
#include "support/TempDirectory.h"

namespace {

using ::test::PrintTo;
using test::RunWasteland;

// The closing line's state hash, or empty when the run printed none.
std::string StateHash(const std::string& output) {
    std::smatch match;
    // Takes the first run of 16 lowercase hex digits after the words, enough for 64 bits. Being
    // static, the pattern is compiled once and reused by later calls.
    static const std::regex hash("state hash ([0-9a-f]{16})");
    return std::regex_search(output, match, hash) ? match[1].str() : std::string();
}

TEST(HeadlessBattleTest, AStandingHeroIsHuntedDownAndTheLineReportsIt) {
    eng::test::TempDirectory data;
    // The hero's weapon kills and levels it up; autoplay takes each offer
    // (nothing else would close it) and stands still after the first second.
    const test::RunResult run =
        RunWasteland("--headless --battle 1 --autoplay --seconds 1 --seed 7 --data-dir '" + data.path() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("run ended"), std::string::npos) << "the monsters kill a hero who stands still";
    EXPECT_NE(run.output.find("hero hp 0/150"), std::string::npos) << run.output;
    EXPECT_FALSE(StateHash(run.output).empty());
}

TEST(HeadlessBattleTest, AReplayOfARecordedRunEndsWithTheSameHash) {
    eng::test::TempDirectory dir;
    const std::string script = dir.File("script.jsonl");
    // The first line sets seed, level and hero, and each later line gives a move from its frame
    // on. The last move is a diagonal of length 1, as 0.36 + 0.64 = 1, the same length as the two
    // straight ones.
    eng::test::WriteText(script,
                         "{\"seed\": 99, \"level\": \"1\", \"hero\": \"2\"}\n"
                         "{\"frame\": 0, \"move\": [1, 0]}\n"
                         "{\"frame\": 200, \"move\": [0, 1]}\n"
                         "{\"frame\": 400, \"move\": [-0.6, -0.8]}\n");
    const std::string args = " --headless --battle 1 --seconds 15 --data-dir '" + dir.path() + "'";
    const test::RunResult recorded =
        RunWasteland("--input '" + script + "' --record '" + dir.File("run.jsonl") + "'" + args);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    // Plays the script a second time without recording. This separates two questions: whether
    // equal input gives an equal run, and whether the recorded file holds all that is needed to
    // repeat it.
    const test::RunResult again = RunWasteland("--input '" + script + "'" + args);
    const test::RunResult replayed = RunWasteland("--input '" + dir.File("run.jsonl") + "'" + args);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(StateHash(again.output), StateHash(recorded.output)) << "the same seed and input play alike";
    EXPECT_EQ(StateHash(replayed.output), StateHash(recorded.output)) << replayed.output;
}

// A number the closing line gives after `label`, or -1 when it has none.
int ClosingNumber(const std::string& output, const std::string& label) {
    std::smatch match;
    // The label goes into the pattern as it is, so it must hold no regex special characters. A dot
    // does not match a line break, so the number has to stand on the closing line itself. From
    // "battle finished: kills 57, coins 120" the label "coins" gives 120. Only whole digits are
    // taken, so a fraction would be cut off.
    const std::regex number("battle finished: .*" + label + " (-?[0-9]+)");
    return std::regex_search(output, match, number) ? std::stoi(match[1].str()) : -1;
}

// Reads the ids from the shipped config, so a hero added there gets its own test case. Text that
// does not parse, or has no records, gives an empty list.
std::vector<std::string> ShippedHeroIds() {
    const std::string text =
        eng::test::ReadText((std::filesystem::path(WG_ASSETS_DIR) / "config/HeroConfig.json").string());
    std::vector<std::string> ids;
    if (const std::optional<eng::json::Json> config = eng::json::Parse(text)) {
        for (const auto& record : config->value("records", eng::json::Json::array()))
            ids.push_back(record.value("id", std::string()));
    }
    return ids;
}

class UnplayedHeadlessBattleTest : public ::testing::TestWithParam<std::string> {};

// Nobody plays: the battle must not wait on its first level-up offer.
TEST_P(UnplayedHeadlessBattleTest, FightsThroughItsLevelUpsWithoutAPlayer) {
    eng::test::TempDirectory data;
    const test::RunResult run = RunWasteland("--headless --battle 1 --hero " + GetParam() +
                                             " --seconds 300 --seed 7 --data-dir '" + data.path() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("battle: no player given"), std::string::npos) << "the log says who answers";
    EXPECT_GT(ClosingNumber(run.output, "kills"), 0) << run.output;
    EXPECT_GT(ClosingNumber(run.output, "coins"), 0) << run.output;
    EXPECT_GT(ClosingNumber(run.output, "hero level"), 1) << "its offers were taken: " << run.output;
    // Either ending counts: the full 300 seconds were played, or the hero died earlier. A run
    // stopped by anything else has a shorter battle time and no "run ended" in its output.
    const bool played =
        ClosingNumber(run.output, "battle time") == 300 || run.output.find("run ended") != std::string::npos;
    EXPECT_TRUE(played) << "it ran to its seconds or to the hero's death, not to the frame bound: " << run.output;
}

INSTANTIATE_TEST_SUITE_P(ShippedHeroes, UnplayedHeadlessBattleTest, ::testing::ValuesIn(ShippedHeroIds()));

TEST(HeadlessBattleTest, TheStandInsAnswersAreRecordedAndReplayed) {
    eng::test::TempDirectory dir;
    const std::string record = dir.File("run.jsonl");
    const std::string args = " --headless --battle 1 --seconds 40 --data-dir '" + dir.path() + "'";
    // Only the recording run is given a seed. The replay's command line names none, so the record
    // has to supply what makes the hashes agree.
    const test::RunResult recorded = RunWasteland("--seed 7 --record '" + record + "'" + args);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    // Makes sure the record holds at least one answered offer; without a level-up the replay would
    // prove nothing about them.
    ASSERT_GT(ClosingNumber(recorded.output, "hero level"), 1) << "the run took an offer: " << recorded.output;
    const test::RunResult replayed = RunWasteland("--input '" + record + "'" + args);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(StateHash(replayed.output), StateHash(recorded.output)) << replayed.output;
}

TEST(HeadlessBattleTest, AShowcaseHeroOutlivesItsRingOfMonstersWithoutLevellingUp) {
    eng::test::TempDirectory data;
    // The crowd would kill a hero who stands still within seconds, and the
    // nail gun's kills would bring level-up offers nobody answers.
    const test::RunResult run = RunWasteland(
        "--headless --battle 1 --showcase 1 --skills 2:8 --seconds 20 --seed 7 "
        "--data-dir '" +
        data.path() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("showcase: in play at frame"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("run ended"), std::string::npos) << run.output;
    // The comma after the level is part of the searched text, so level 10 or higher cannot pass as
    // level 1. Full health and the first level together show that the hero neither lost health nor
    // levelled up.
    EXPECT_NE(run.output.find("hero hp 150/150, hero level 1,"), std::string::npos) << run.output;
    std::smatch kills;
    // Must be an ASSERT, since the next line reads the captured group, which is there only after a
    // match.
    ASSERT_TRUE(std::regex_search(run.output, kills, std::regex("kills ([0-9]+)"))) << run.output;
    EXPECT_GT(std::stoi(kills[1].str()), 20) << "the ring keeps coming and the weapon keeps killing";
}

struct BadRun {
    const char* name;
    const char* args;
    // Searched for as a part of the output, so other text may surround it.
    const char* message;
};

class BadHeadlessBattleTest : public ::testing::TestWithParam<BadRun> {};

TEST_P(BadHeadlessBattleTest, IsRefusedWithExitCodeTwo) {
    eng::test::TempDirectory data;
    // The case gives only the arguments under test; the headless switch and the data directory are
    // added here for all of them.
    const test::RunResult run =
        RunWasteland(std::string(GetParam().args) + " --headless --data-dir '" + data.path() + "'");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
}

// Each case has one argument that must be refused and is otherwise a normal battle, so the
// expected message can be tied to that argument. In the showcase case the number 99 is a monster
// id, as its message shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadHeadlessBattleTest,
    ::testing::Values(BadRun{"UnknownLevel", "--battle 99", "unknown level id: 99"},
                      BadRun{"UnknownHero", "--battle 1 --hero 42", "unknown hero id: 42"},
                      BadRun{"MissingInput", "--battle 1 --input /nonexistent.jsonl", "cannot read the input file"},
                      BadRun{"UnknownShowcaseMonster", "--battle 1 --showcase 99", "unknown monster id: 99"}),
    test::kCaseName);

}  // namespace
