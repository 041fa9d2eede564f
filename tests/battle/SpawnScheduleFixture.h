#pragma once
// A run whose schedule feeds a spawner over a fake world, the way the battle
// scene drives it: one spawn step at the run's start, then one per battle second.
#include <map>
#include <string>
#include <vector>

#include "battle/BattleEvent.h"
#include "battle/BattleRunFixture.h"
#include "battle/MonsterSpawner.h"
#include "support/FakeSpawnWorld.h"

namespace test {

class SpawnScheduleTest : public BattleRunTest {
protected:
    void SetUp() override {
        BattleRunTest::SetUp();
        AddConfig("HeroConfig", R"({"id":"1"})");
        spawnWorld.onMonster = [this](const wg::MonsterSpawnRequest& request) {
            spawnSeconds[request.monsterId].push_back(battle().BattleTime());
        };
        spawning = wg::BattleEvent::OnBattleTimeChange().Subscribe(
            [this](const int& time) { spawner.CreateMonsters(battle().LevelData(), time); });
    }
    void TearDown() override {
        spawning.End();
        BattleRunTest::TearDown();
    }

    // Starts level `levelId` fresh (or from the resume record) and plays it.
    void StartRun(const std::string& levelId, bool resume = false) {
        battle().SetBattleLevelId(levelId);
        if (resume) {
            battle().ResumeLastBattle();
        } else {
            battle().PrestartBattle();
        }
        spawner.CreateMonsters(battle().LevelData(), battle().BattleTime());
        battle().StartBattle();
    }

    FakeSpawnWorld spawnWorld;
    wg::MonsterSpawner spawner{spawnWorld};
    eng::Subscription spawning;
    // Battle seconds at which each monster id was asked for, once per monster.
    std::map<std::string, std::vector<int>> spawnSeconds;
};

}  // namespace test
