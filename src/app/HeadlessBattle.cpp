// `--headless --battle LEVEL_ID`: from the lobby straight into a run, played
// with scripted or recorded input (or none: a stand-in answers the battle's
// panels and walks the hero to its gems), ending with one line of what the
// run reached and the state hash.
#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/Autoplay.h"
#include "app/BattleInput.h"
#include "app/BattleLaunch.h"
#include "app/GameSession.h"
#include "app/HeadlessRun.h"
#include "app/PanelAnswers.h"
#include "app/WeaponShowcase.h"
#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "config/ConfigManager.h"
#include "engine/core/Random.h"
#include "engine/ui/UiAutomation.h"
#include "entity/Player.h"
#include "meta/HeroManager.h"
#include "ui/LoadSceneManager.h"
#include "ui/UIManager.h"
#include "world/BattleScene.h"
#include "world/BattleStateHash.h"

namespace wg::app {
namespace {

// Generous bounds on frames spent before the battle begins: the lobby's
// loading takes about a second of game time, the battle's about as long.
constexpr int kMaxLobbyFrames = 1200;
constexpr int kMaxBattleLoadFrames = 1200;

int Refuse(const std::string& message) {
    std::fprintf(stderr, "wasteland: %s\n", message.c_str());
    return 2;
}

bool IsStartPanel(std::string_view panel) {
    return panel == kSuperWeaponTestPanel || panel == kLoopAdPanel || panel == kBossTipPanel;
}

// A scripted run that reached its game-over panel is over: only a tap would
// revive the hero or pay the run.
bool AtGameOver() {
    const UIManager* panels = UIManager::Instance();
    return panels != nullptr && panels->HasUI(kGameOverPanel);
}

}  // namespace

int RunHeadlessBattle(const AppOptions& options) {
    std::optional<BattleInputPlayer> replay;
    AppOptions run = options;
    if (!options.inputFile.empty()) {
        std::string error;
        std::optional<BattleInputRecord> record = ReadBattleInput(options.inputFile, error);
        if (!record) return Refuse(error);
        if (run.battleHeroId.empty()) run.battleHeroId = record->heroId;
        replay.emplace(std::move(*record));
    }
    std::optional<BattleInputWriter> writer;
    if (!options.recordFile.empty()) {
        std::string error;
        writer.emplace();
        if (!writer->Open(options.recordFile, error)) return Refuse(error);
    }

    GameSession session(run);
    session.Start();
    eng::Runtime& runtime = session.runtime();
    int frame = GameSession::kStartFrames;
    auto step = [&] {
        runtime.RunFrame();
        ++frame;
        if (frame == options.simulateBackgroundAt) SimulateBackground(runtime, frame);
    };
    while (!LobbyReady() && frame < kMaxLobbyFrames) step();
    if (!LobbyReady()) return Refuse("the lobby did not finish loading");

    std::string error;
    const std::string heroId = ResolveBattleHero(run, error);
    if (heroId.empty()) return Refuse(error);
    BattleManager& battle = *BattleManager::Instance();
    // The run's seed is known before the run, so the record can start with it.
    const std::uint64_t runSeed = replay ? replay->record().seed : eng::Random::Shared().NextU32();
    if (writer) writer->WriteHeader(runSeed, run.battleLevelId, heroId);
    EnterRun(run.battleLevelId, heroId, runSeed);

    const int loadLimit = frame + kMaxBattleLoadFrames;
    while (BattleScene::Instance() == nullptr && frame < loadLimit) step();
    if (BattleScene::Instance() == nullptr) return Refuse("the battle scene did not load");
    // A run opens with its start offer (a new account's super weapon trial,
    // else the ring offer) and, on a level not yet won, the boss tip after it;
    // a player who tries nothing taps each away, the one on top first. This
    // comes before the recording, so a replay takes the same frames to the
    // same start. The first visit's questions under them are left to the
    // player, whose taps are recorded.
    const auto tapStartPanel = [] {
        const UIManager* panels = UIManager::Instance();
        const PanelAnswer* answer = panels != nullptr ? TopmostPanelAnswer(*panels) : nullptr;
        if (answer == nullptr || !IsStartPanel(answer->panel)) return false;
        eng::ui::UiAutomation ui;
        return ui.IsVisible(answer->button) && ui.Click(answer->button);
    };
    while (battle.BattleStatus() == BattleStatus::Prepare && frame < loadLimit) {
        step();
        while (battle.BattleStatus() == BattleStatus::Prepare && tapStartPanel()) step();
    }
    std::optional<BattleInputListener> listener;
    if (writer) listener.emplace();
    std::optional<Autoplay> autoplay;
    if (options.autoplay) {
        autoplay.emplace(options.battleSeconds);
    } else if (!replay && options.showcaseMonsterId.empty()) {
        // Nobody would ever close a level-up offer, so the run would wait on
        // the first one until the frame bound. A stand-in answers the
        // battle's panels by the autoplay rules (its card rule, no ads) and
        // only walks to the gems; the game-over panel still ends the run, so
        // there is no revive. Its taps go into a recording like a player's,
        // so the replay repeats them.
        autoplay.emplace(options.battleSeconds, AutoplayRole::StandIn);
        fmt::print(
            "battle: no player given; a stand-in answers the battle's panels by the autoplay rules and only walks to "
            "the gems\n");
    }
    std::optional<WeaponShowcase> showcase;
    if (!options.showcaseMonsterId.empty()) showcase.emplace(options.showcaseMonsterId, options.skills);

    // The run plays until its clock reaches the seconds asked for or it ends;
    // a paused run (a level-up offer, a death) still counts frames, so the
    // bound keeps a stuck run from spinning forever.
    const float dt = runtime.options().fixedDeltaTime;
    const int frameLimit = frame + static_cast<int>(static_cast<float>(options.battleSeconds + 120) / dt) * 2;
    int battleFrame = 0;
    bool ended = false;
    while (frame < frameLimit) {
        BattleScene* scene = BattleScene::Instance();
        if (scene == nullptr || battle.BattleStatus() == BattleStatus::GameOver ||
            (!options.autoplay && AtGameOver())) {
            ended = true;
            break;
        }
        // The autoplay player plays the run to its end.
        if (!options.autoplay && battle.BattleTime() >= options.battleSeconds) break;
        if (replay) replay->Apply(battleFrame);
        if (autoplay) autoplay->Step();
        if (showcase && !showcase->Step(error)) return Refuse(error);
        step();
        if (listener) {
            if (std::optional<BattleInputFrame> input = listener->Take(battleFrame)) writer->WriteFrame(*input);
        }
        ++battleFrame;
    }

    const BattleScene* scene = BattleScene::Instance();
    const Player* hero = scene != nullptr ? scene->player() : nullptr;
    const int heroHp = hero != nullptr ? hero->Hp() : 0;
    const int heroMaxHp = hero != nullptr ? hero->MaxHp() : 0;
    const std::uint64_t hash = scene != nullptr ? BattleStateHash(*scene) : 0;
    fmt::print(
        "battle finished: level {}, hero {}, battle time {} s, monsters {}, kills {}, hero hp {}/{}, hero level {}, "
        "coins {}{}, run seed {}, state hash {:016x}\n",
        battle.levelId(), battle.heroId(), battle.BattleTime(), scene != nullptr ? scene->LiveEnemyCount() : 0,
        battle.HitEnemyCount(), heroHp, heroMaxHp, battle.PlayerData().lv, battle.Coin(), ended ? ", run ended" : "",
        battle.RunSeed(), hash);
    // An ended run's player goes on through the game over and the result to the lobby.
    if (options.autoplay && ended) {
        const int backLimit = frame + kMaxBattleLoadFrames * 4;
        while (!autoplay->Finished() && frame < backLimit) {
            autoplay->Step();
            step();
        }
        fmt::print("{}\n", autoplay->Summary());
        if (!autoplay->Finished()) return Refuse("autoplay did not get back to the lobby");
    }
    return 0;
}

}  // namespace wg::app
