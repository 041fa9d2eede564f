#pragma once
// The current repeat entry of a run and its wave timer. One object for the
// whole run: a new entry resets the timer but not a wave already due.
#include "battle/MonsterRepeatSpawnConfig.h"

namespace wg {

class LevelRepeatSpawnData {
public:
    // Seconds of battle time; a wave is due each time a whole interval has passed.
    void AddTime(int time);
    // The due wave is taken (also when the enemy cap then refuses it).
    void Spawn() { needSpawnMonster_ = false; }
    void InitSpawnConfig(const MonsterRepeatSpawnConfig& config) {
        spawnConfig_ = &config;
        curTime_ = 0;
    }

    int curTime() const { return curTime_; }
    // Null until the first entry becomes current.
    const MonsterRepeatSpawnConfig* SpawnConfig() const { return spawnConfig_; }
    // True at first, so a run opens with a wave.
    bool NeedSpawnMonster() const { return needSpawnMonster_; }

private:
    int curTime_ = 0;  // seconds since the last wave of the current entry
    // Non-owning: config records live, unchanged, for the whole process.
    const MonsterRepeatSpawnConfig* spawnConfig_ = nullptr;
    bool needSpawnMonster_ = true;
};

}  // namespace wg
