/*
 * Counts battle seconds towards the next wave, carrying time past the interval into the following
 * one.
 */
#include "battle/LevelRepeatSpawnData.h"

namespace wg {

void LevelRepeatSpawnData::AddTime(int time) {
    curTime_ += time;
    if (spawnConfig_ == nullptr || curTime_ < spawnConfig_->interval) return;
    needSpawnMonster_ = true;
    curTime_ -= spawnConfig_->interval;
}

}  // namespace wg
