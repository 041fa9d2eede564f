#pragma once
// The spawn schedule of one run: the level's repeat and one-off entries not yet
// current, in id order, and the current one of each. Entries become current
// strictly in id order, at most one per list per battle second unless a
// restored run catches up.
#include <deque>
#include <string>
#include <string_view>

#include "battle/LevelRepeatSpawnData.h"
#include "battle/MonsterOnceSpawnConfig.h"
#include "battle/MonsterRepeatSpawnConfig.h"
#include "meta/LevelConfig.h"

namespace wg {

class LevelData {
public:
    // Reads the level's schedule and makes the entries due at second 0
    // current. A missing level is logged and leaves the run without schedule.
    void InitLevelId(std::string_view levelId);
    // Makes the next entry current when `time` has reached its spawn time;
    // with `checkToEnd`, every entry due by then, so the last one stays current.
    void CheckNextRepeatSpawnConfig(int time, bool checkToEnd);
    void CheckNextOnceSpawnConfig(int time, bool checkToEnd);
    void AddTime(int time) { curRepeatSpawnData_.AddTime(time); }

    const std::string& ID() const { return id_; }
    // Null when the level has no record.
    const wg::LevelConfig* LevelConfig() const { return levelConfig_; }
    LevelRepeatSpawnData& CurRepeatSpawnData() { return curRepeatSpawnData_; }
    const LevelRepeatSpawnData& CurRepeatSpawnData() const { return curRepeatSpawnData_; }
    // Null until the first one-off entry is due.
    const MonsterOnceSpawnConfig* CurOnceSpawnConfig() const { return curOnceSpawnConfig_; }

private:
    // Non-owning pointers: config records live, unchanged, for the whole process.
    std::string id_;
    const wg::LevelConfig* levelConfig_ = nullptr;
    std::deque<const MonsterRepeatSpawnConfig*> monsterRepeatSpawnList_;
    std::deque<const MonsterOnceSpawnConfig*> monsterOnceSpawnList_;
    LevelRepeatSpawnData curRepeatSpawnData_;
    const MonsterOnceSpawnConfig* curOnceSpawnConfig_ = nullptr;
};

}  // namespace wg
