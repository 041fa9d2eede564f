/*
 * Turns a level's two spawn id ranges into queues of config records and makes their heads current
 * as battle time passes. InitLevelId comes first: it fills both queues and makes the first check
 * at second 0. The repeat and one-off queues share the same two templates but advance
 * independently. A taken entry leaves its queue, and only InitLevelId fills the queues again.
 */
#include "battle/LevelData.h"

#include <string>

#include "battle/MonsterOnceSpawnConfig.h"
#include "battle/MonsterRepeatSpawnConfig.h"
#include "battle/SpawnIdRange.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "meta/LevelConfig.h"

namespace wg {

namespace {

// The entries of `rangeText` that have a record, in id order; ids without one are skipped.
template <class Entry>
void AppendRange(const ConfigData<Entry>& table, std::string_view rangeText, std::string_view levelId,
                 std::deque<const Entry*>& list) {
    const auto range = ParseSpawnIdRange(rangeText, levelId);
    if (!range) return;
    std::int64_t last = range->last;
    if (range->Length() > kMaxSpawnRangeLength) {
        // Both ends are included, hence the minus 1: with a cap of 50, a range starting at 101
        // would end at 150.
        last = range->first + kMaxSpawnRangeLength - 1;
        eng::Log::Error("刷怪范围过大，只读取前 {} 个 {}: \"{}\"", kMaxSpawnRangeLength, levelId, rangeText);
    }
    for (std::int64_t k = range->first; k <= last; ++k) {
        if (const Entry* entry = table.Get(std::to_string(k))) list.push_back(entry);
    }
}

// Takes due entries off the head of `list`, handing each to `makeCurrent`.
template <class Entry, class MakeCurrent>
void TakeDue(std::deque<const Entry*>& list, int time, bool checkToEnd, MakeCurrent makeCurrent) {
    // Only the head is tested, so an entry behind a later one waits for it. With spawn times 0, 10
    // and 20 at time 25, checkToEnd hands over all three in turn; without it only the first is
    // taken.
    while (!list.empty() && time >= list.front()->spawnTime) {
        makeCurrent(*list.front());
        list.pop_front();
        if (!checkToEnd) return;
    }
}

}  // namespace

void LevelData::InitLevelId(std::string_view levelId) {
    id_ = std::string(levelId);
    const auto& configs = *ConfigManager::Instance();
    levelConfig_ = configs.Table<wg::LevelConfig>().Get(levelId);
    if (levelConfig_ == nullptr) {
        eng::Log::Error("关卡配置不存在 {}", levelId);
        return;
    }
    monsterRepeatSpawnList_.clear();
    monsterOnceSpawnList_.clear();
    AppendRange(configs.Table<MonsterRepeatSpawnConfig>(), levelConfig_->repeatSpawnConfig, levelId,
                monsterRepeatSpawnList_);
    AppendRange(configs.Table<MonsterOnceSpawnConfig>(), levelConfig_->onceSpawnConfig, levelId, monsterOnceSpawnList_);
    // Takes one entry at most, even if several are due at second 0; the others wait for later
    // checks.
    CheckNextRepeatSpawnConfig(0, false);
    CheckNextOnceSpawnConfig(0, false);
}

void LevelData::CheckNextRepeatSpawnConfig(int time, bool checkToEnd) {
    TakeDue(monsterRepeatSpawnList_, time, checkToEnd,
            [this](const MonsterRepeatSpawnConfig& entry) { curRepeatSpawnData_.InitSpawnConfig(entry); });
}

void LevelData::CheckNextOnceSpawnConfig(int time, bool checkToEnd) {
    // Each entry taken replaces the one before, so a catch-up leaves just the last.
    TakeDue(monsterOnceSpawnList_, time, checkToEnd,
            [this](const MonsterOnceSpawnConfig& entry) { curOnceSpawnConfig_ = &entry; });
}

}  // namespace wg
