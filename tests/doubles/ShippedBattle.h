#pragma once
// A battle on the shipped content in a process of its own, for the whole-frame
// benchmark and the determinism check: device settings and saves in `dataDir`,
// the game entry with every manager and config record, then the battle
// scene's template built and a run of `levelId` with hero `heroId` started
// with `runSeed`. No panel manager: the start panels are skipped, so the run
// is in play once the constructor returns.
#include <cstdint>
#include <string>

#include "app/GameComponents.h"
#include "app/GameEntry.h"
#include "battle/BattleManager.h"
#include "config/ConfigManager.h"
#include "engine/io/Settings.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/JsonSaveUtils.h"
#include "ui/TemplateUtils.h"
#include "world/BattleScene.h"

namespace test {

class ShippedBattle {
public:
    ShippedBattle(const std::string& dataDir, const std::string& assetsDir, std::uint64_t runSeed,
                  const std::string& levelId = "1", const std::string& heroId = "1")
        : settings_(dataDir), runtime_(Options(assetsDir)) {
        wg::JsonSaveUtils::SetDataDirectory(dataDir);
        wg::RegisterGameComponents(runtime_.components());
        runtime_.scenes().active().CreateObject(std::string(wg::GameEntry::kTypeName)).AddComponent<wg::GameEntry>();
        runtime_.RunFrame();
        wg::ConfigManager::Instance()->LoadConfig({});
        for (int i = 0; i < 600 && !wg::ConfigManager::Instance()->AllConfigLoaded(); ++i) runtime_.RunFrame();
        wg::BattleManager& battle = *wg::BattleManager::Instance();
        battle.SetIsResumeBattle(false);
        battle.SetBattleLevelId(levelId);
        battle.SetBattleHeroId(heroId);
        battle.SetNextRunSeed(runSeed);
        wg::InstantiateNow("Scenes/BattleScene", nullptr);
        wg::BattleScene::Instance()->PrestartBattle();
        runtime_.RunFrames(3);
    }

    eng::Runtime& runtime() { return runtime_; }
    wg::BattleScene& scene() { return *wg::BattleScene::Instance(); }
    wg::BattleManager& battle() { return *wg::BattleManager::Instance(); }

private:
    static eng::RuntimeOptions Options(const std::string& assetsDir) {
        eng::RuntimeOptions options;
        options.assets.root = assetsDir;
        options.seed = 1;
        return options;
    }

    // The device settings outlive the runtime: managers read them at their first frame.
    const eng::Settings settings_;
    eng::Runtime runtime_;
};

}  // namespace test
