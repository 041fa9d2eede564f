// The whole loop as the autoplay player plays it: from the launch screen of a
// fresh account through one run of level 1, its game over and result, back
// to the lobby; the account on disk changes as the result panel said.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "app/RunWasteland.h"
#include "engine/json/Json.h"
#include "meta/CommonData.h"
#include "meta/InventoryStore.h"
#include "meta/LevelStoreData.h"
#include "meta/TaskCondition.h"
#include "meta/TaskDataStore.h"
#include "support/SaveFiles.h"
#include "support/TempDirectory.h"

namespace {

using test::ReadSave;
using test::RunWasteland;

// What the account on disk holds that a run's end changes.
struct Account {
    int coins = 0;
    int fragments = 0;
    int battleCount = 0;
    int level1LifeTime = 0;
    wg::TaskDataStore tasks;

    // Gathers the account from four separate saves. A currency or level that is not in its save
    // keeps the default of 0.
    static Account Read(const eng::test::TempDirectory& data) {
        Account account;
        for (const wg::CurrencyCount& balance : ReadSave<wg::InventoryStore>(data, "InventoryData").dataList) {
            if (balance.type == wg::CurrencyType::Coin) account.coins = balance.count;
            if (balance.type == wg::CurrencyType::Fragment) account.fragments = balance.count;
        }
        account.battleCount = ReadSave<wg::CommonData>(data, "CommonData").battleCount;
        for (const auto& level : ReadSave<wg::LevelStoreData>(data, "LevelStoreData").levelStoreList)
            if (level.levelId == "1") account.level1LifeTime = level.maxLifeTime;
        account.tasks = ReadSave<wg::TaskDataStore>(data, "TaskData");
        return account;
    }
    // The pointer leads into this account's own task list, so it must not outlive the Account.
    const wg::TaskData* Task(const std::string& id) const {
        for (const wg::TaskData& task : tasks.taskDataList)
            if (task.id == id) return &task;
        return nullptr;
    }
    // A task the save does not hold yet counts as 0 progress.
    int TaskCount(const std::string& id) const {
        const wg::TaskData* task = Task(id);
        return task != nullptr ? task->count : 0;
    }
    // A task absent from the save is treated as open, since no progress has been stored for it.
    bool TaskOpen(const std::string& id) const {
        const wg::TaskData* task = Task(id);
        return task == nullptr || task->state == wg::TaskState::UnComplete;
    }
};

// Runs the program twice on one data directory: a short start that creates the account, then a
// full autoplay run. The saves read after each are compared with the numbers the program printed
// for the result panel.
TEST(AutoplayRunTest, FromTheLaunchScreenARunOfLevelOnePlaysToItsResultAndPaysWhatItShowed) {
    eng::test::TempDirectory data;
    // The quotes keep a path with spaces as one shell argument.
    const std::string dir = " --data-dir '" + data.path() + "'";
    // The fresh account as the first start leaves it.
    ASSERT_EQ(RunWasteland("--headless --frames 300 --seed 5" + dir).exitCode, 0);
    const Account before = Account::Read(data);

    // No frame count here: the run is expected to end by itself, with exit code 0.
    const test::RunResult run = RunWasteland("--headless --autoplay --seed 5" + dir);

    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("GameOver_Panel open"), std::string::npos) << run.output;
    std::smatch shown;
    // The adjacent literals join into one pattern. Its groups are coins, fragments, minutes,
    // seconds, level and kills, in that order.
    static const std::regex line(
        "autoplay: back in the lobby; result showed coins (\\d+), fragments (\\d+), time (\\d+):(\\d\\d), level "
        "(\\d+), "
        "kills (\\d+)");
    ASSERT_TRUE(std::regex_search(run.output, shown, line)) << run.output;
    const int coins = std::stoi(shown[1]);
    const int fragments = std::stoi(shown[2]);
    // Minutes and seconds become seconds, as the save counts them: 2:05 gives 125.
    const int seconds = std::stoi(shown[3]) * 60 + std::stoi(shown[4]);
    // Group 5, the level, is skipped.
    const int kills = std::stoi(shown[6]);
    EXPECT_GT(seconds, 0);

    const Account after = Account::Read(data);
    EXPECT_EQ(after.coins - before.coins, coins);
    EXPECT_EQ(after.fragments - before.fragments, fragments);
    EXPECT_EQ(after.battleCount - before.battleCount, 1);
    // Compared as a whole value rather than a difference, because the account was fresh and had no
    // earlier survival time to beat.
    EXPECT_EQ(after.level1LifeTime, seconds) << "the level's best survival is this run's";
    // Every kill task counted the run's kills, up to what it needs.
    const auto tasks = eng::json::Parse(eng::test::ReadText(std::string(WG_ASSETS_DIR) + "/config/TaskConfig.json"));
    ASSERT_TRUE(tasks.has_value());
    int killTasks = 0;
    int currencyTasks = 0;
    int survivalTasks = 0;
    // The expected progress is worked out from the shipped task config, so changed amounts there
    // need no edit here.
    for (const auto& task : (*tasks)["records"]) {
        const auto condition = static_cast<wg::TaskCondition>(task["condition"].get<int>());
        const std::string id = task["id"].get<std::string>();
        SCOPED_TRACE("task " + id);
        if (condition == wg::TaskCondition::EnemyCount) {
            const int need = task["count"].get<int>();
            // Progress stops at the need: with 100 needed, 0 before and 130 kills, the count must
            // be 100.
            EXPECT_EQ(after.TaskCount(id), std::min(need, before.TaskCount(id) + kills));
            ++killTasks;
        } else if (condition == wg::TaskCondition::AddCurrencyCount && before.TaskOpen(id)) {
            // The run's takings, of the task's currency.
            const int type = task["currencyCount"]["type"].get<int>();
            // A task for some other currency must gain nothing from the run.
            const int gained = type == static_cast<int>(wg::CurrencyType::Coin)       ? coins
                               : type == static_cast<int>(wg::CurrencyType::Fragment) ? fragments
                                                                                      : 0;
            // Unlike the kill tasks, the sum is not capped at the task's need.
            EXPECT_EQ(after.TaskCount(id), before.TaskCount(id) + gained);
            ++currencyTasks;
        } else if (condition == wg::TaskCondition::LifeTime && before.TaskOpen(id)) {
            // The task stays open exactly while the time is short: for a need of 60, 59 seconds
            // leave it open and 60 close it.
            EXPECT_EQ(after.TaskOpen(id), seconds < task["count"].get<int>()) << "reached by the run's time only";
            ++survivalTasks;
        }
    }
    // Without these three checks the loop would pass even if the config held no task of a kind.
    EXPECT_GT(killTasks, 0) << "the shipped tasks count kills";
    EXPECT_GT(currencyTasks, 0) << "and coins";
    EXPECT_GT(survivalTasks, 0) << "and survival";
}

}  // namespace
