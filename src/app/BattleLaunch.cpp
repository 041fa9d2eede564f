#include "app/BattleLaunch.h"

#include <fmt/format.h>

#include "battle/BattleManager.h"
#include "config/ConfigManager.h"
#include "engine/core/Random.h"
#include "entity/Player.h"
#include "skill/BaseSkill.h"
#include "meta/HeroManager.h"
#include "ui/LoadSceneManager.h"
#include "world/BattleScene.h"

namespace wg::app {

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
    if (config.Table<HeroConfig>().Get(heroId) == nullptr) {
        error = fmt::format("unknown hero id: {}", heroId);
        return {};
    }
    return heroId;
}

void EnterRun(const std::string& levelId, const std::string& heroId, std::uint64_t runSeed) {
    BattleManager& battle = *BattleManager::Instance();
    battle.SetIsResumeBattle(false);
    battle.SetBattleLevelId(levelId);
    battle.SetBattleHeroId(heroId);
    battle.SetNextRunSeed(runSeed);
    LoadSceneManager::Instance()->EnterBattleScene();
}

bool GrantScriptedSkills(const std::vector<ScriptedSkill>& skills) {
    const BattleManager* battle = BattleManager::Instance();
    const BattleScene* scene = BattleScene::Instance();
    Player* hero = scene != nullptr ? scene->player() : nullptr;
    if (battle == nullptr || !battle->IsInPlay() || hero == nullptr) return false;
    // Level by level, as the player's picks raise it, so every level's additions apply.
    for (const ScriptedSkill& skill : skills) {
        BaseSkill* held = hero->AddOrUpgradeSkill(skill.id);
        while (held != nullptr && held->Lv() < skill.lv) held = hero->AddOrUpgradeSkill(skill.id);
    }
    return true;
}

bool WindowBattle::Step(std::string& error) {
    if (options_.battleLevelId.empty() || granted_) return true;
    if (!entered_) {
        if (!LobbyReady()) return true;
        const std::string heroId = ResolveBattleHero(options_, error);
        if (heroId.empty()) return false;
        EnterRun(options_.battleLevelId, heroId, eng::Random::Shared().NextU32());
        entered_ = true;
        return true;
    }
    granted_ = GrantScriptedSkills(options_.battleSkills);
    return true;
}

}  // namespace wg::app
