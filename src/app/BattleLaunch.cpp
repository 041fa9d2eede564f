/*
 * Starts a battle from the lobby without anyone tapping through it. LobbyReady must hold before
 * the other steps, because they use the managers without checking that they exist.
 * ResolveBattleHero then checks the ids, and EnterRun hands them to the battle manager and loads
 * the scene. WindowBattle::Step runs this sequence once, polled from the window's frame loop.
 */
#include "app/BattleLaunch.h"

#include <fmt/format.h>

#include "battle/BattleManager.h"
#include "config/ConfigManager.h"
#include "engine/core/Random.h"
#include "meta/HeroManager.h"
#include "ui/LoadSceneManager.h"

namespace wg::app {

// Both managers may still be missing early in the start-up, so null counts as not ready yet.
bool LobbyReady() {
    const ConfigManager* config = ConfigManager::Instance();
    const LoadSceneManager* loading = LoadSceneManager::Instance();
    return config != nullptr && config->AllConfigLoaded() && loading != nullptr &&
           loading->curLoadProgressList().empty();
}

std::string ResolveBattleHero(const AppOptions& options, std::string& error) {
    const ConfigManager& config = *ConfigManager::Instance();
    if (config.Table<LevelConfig>().Get(options.battleLevelId) == nullptr) {
        error = fmt::format("unknown level id: {}", options.battleLevelId);
        return {};
    }
    std::string heroId = options.battleHeroId;
    if (heroId.empty()) heroId = HeroManager::Instance()->storeData().lastBattleHeroId;
    if (heroId.empty()) heroId = BattleManager::Instance()->heroId();
    // Checked after the fallbacks, so a remembered or default hero that has left the config is
    // refused too.
    if (config.Table<HeroConfig>().Get(heroId) == nullptr) {
        error = fmt::format("unknown hero id: {}", heroId);
        return {};
    }
    return heroId;
}

// The run's settings are all handed over before the scene load is asked for.
void EnterRun(const std::string& levelId, const std::string& heroId, std::uint64_t runSeed) {
    BattleManager& battle = *BattleManager::Instance();
    battle.SetIsResumeBattle(false);
    battle.SetBattleLevelId(levelId);
    battle.SetBattleHeroId(heroId);
    battle.SetNextRunSeed(runSeed);
    LoadSceneManager::Instance()->EnterBattleScene();
}

bool WindowBattle::Step(std::string& error) {
    // True also means nothing to do: no battle asked for, already entered, or the lobby is not
    // ready and the next frame tries again.
    if (options_.battleLevelId.empty() || entered_ || !LobbyReady()) return true;
    const std::string heroId = ResolveBattleHero(options_, error);
    if (heroId.empty()) return false;
    EnterRun(options_.battleLevelId, heroId, eng::Random::Shared().NextU32());
    // Set only after a successful entry, and it keeps later frames from starting the run again.
    entered_ = true;
    return true;
}

}  // namespace wg::app
