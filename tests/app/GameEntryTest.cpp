/*
 * Starts the game's root object in a test runtime and checks the managers it owns. The tests cover
 * the order in which they are created, what happens when a second root is started, and whether
 * they outlive a scene change. Frames are run between an action and its checks, so that work the
 * engine finishes during a frame is done by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "config/ConfigManager.h"
#include "engine/runtime/Device.h"
#include "engine/scene/SceneManager.h"
#include "meta/InventoryManager.h"
#include "support/GameTest.h"

namespace {

class GameEntryTest : public test::GameTest {};

std::vector<std::string> ChildNames(const eng::GameObject& node) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < node.childCount(); ++i) names.push_back(node.child(i)->name());
    return names;
}

TEST_F(GameEntryTest, CreatesEveryManagerAsAChildInTheFixedOrder) {
    auto& entry = StartGame();
    const std::vector<std::string> expected{
        "ConfigManager",     "PoolManager",      "AudioManager",        "AnalyticsManager", "PlatformShareManager",
        "CommonDataManager", "LevelManager",     "InventoryManager",    "PropManager",      "TaskManager",
        "HeroManager",       "SkillDataManager", "ExchangeCodeManager", "BattleManager"};
    // Compares names, order and number in one step, so a new manager has to be added to the list
    // at its place, and to the count of 14 in the next test.
    EXPECT_EQ(ChildNames(entry.gameObject()), expected);
    EXPECT_TRUE(runtime().device().keepScreenOn());
}

TEST_F(GameEntryTest, SecondRootIsDestroyedBeforeItCreatesAnyManager) {
    auto& first = StartGame();
    wg::ConfigManager* const config = wg::ConfigManager::Instance();
    // Starts a second root while the first is alive. After one frame the first must still be the
    // instance, and the config manager must be the same object as before, which the saved pointer
    // shows.
    StartGame();
    Frames(1);
    EXPECT_EQ(wg::GameEntry::Instance(), &first);
    EXPECT_EQ(wg::ConfigManager::Instance(), config);
    EXPECT_EQ(first.gameObject().childCount(), 14u);
    EXPECT_EQ(runtime().scenes().persistent().roots().size(), 1u);
    EXPECT_TRUE(scene().roots().empty()) << "the second root is gone with its node";
}

TEST_F(GameEntryTest, ManagersSurviveASceneChange) {
    StartGame();
    // The builder adds nothing, so the new scene is empty and any manager found afterwards must
    // have come through from before the load.
    runtime().scenes().RegisterBuilder("Lobby", [](eng::Scene&) {});
    runtime().scenes().LoadScene("Lobby");
    Frames(2);
    EXPECT_TRUE(wg::InventoryManager::IsInstance());
    EXPECT_TRUE(wg::BattleManager::IsInstance());
}

}  // namespace
