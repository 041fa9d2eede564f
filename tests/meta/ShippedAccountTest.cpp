// A new account started on the shipped content: every hero and task gets its
// record and every task list has something to show.
#include <gtest/gtest.h>

#include "meta/HeroConfig.h"
#include "meta/HeroManager.h"
#include "meta/TaskConfig.h"
#include "meta/TaskManager.h"
#include "support/GameTest.h"

namespace {

class ShippedAccountTest : public test::GameTest {};

TEST_F(ShippedAccountTest, NewAccountGetsEveryHeroAndTaskOfTheShippedContent) {
    StartGameWithShippedConfig();
    const auto& config = *wg::ConfigManager::Instance();
    auto& heroes = *wg::HeroManager::Instance();
    for (const auto& hero : config.Table<wg::HeroConfig>().GetAll())
        EXPECT_EQ(heroes.GetHeroData(hero->id).state, hero->initHeroState) << "hero " << hero->id;
    EXPECT_EQ(heroes.GetHeroData(heroes.LastHeroId()).state, wg::HeroState::Unlock) << "the default hero is playable";
    const auto& tasks = *wg::TaskManager::Instance();
    EXPECT_EQ(tasks.TaskDataList().size(), config.Table<wg::TaskConfig>().GetAll().size());
    for (const auto type :
         {wg::TaskType::Achievement, wg::TaskType::Daily, wg::TaskType::Cumulative, wg::TaskType::ShareAct})
        EXPECT_FALSE(tasks.GetTaskDataListByType(type).empty()) << "list " << static_cast<int>(type);
}

}  // namespace
