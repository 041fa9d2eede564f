/*
 * Keeps one progress entry per level in a saved list, searched by id and extended on first access,
 * so even IsUnlock can append. CheckLevelUnlock turns survival time into unlocks by finding the
 * config with the wanted step and difficulty.
 */
#include "meta/LevelManager.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "engine/core/Saturating.h"
#include "meta/LevelConfig.h"

namespace wg {

void LevelManager::Start() {
    store_.Load();
    auto& list = store_.data().levelStoreList;
    // An entry without an id belongs to no level; the file is saved again only if one was dropped.
    const auto kept =
        std::remove_if(list.begin(), list.end(), [](const LevelItemStoreData& item) { return item.levelId.empty(); });
    if (kept != list.end()) {
        list.erase(kept, list.end());
        store_.Save();
    }
    UnlockLevel("1");
}

// The reference points into the vector: a later call with an unseen id may reallocate it and leave
// the reference dangling.
LevelItemStoreData& LevelManager::GetLevelItemStoreData(std::string_view levelId) {
    auto& list = store_.data().levelStoreList;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [levelId](const LevelItemStoreData& item) { return item.levelId == levelId; });
    if (it != list.end()) return *it;
    LevelItemStoreData& added = list.emplace_back();
    added.levelId = std::string(levelId);
    return added;
}

bool LevelManager::IsUnlock(std::string_view levelId) { return GetLevelItemStoreData(levelId).isUnlock; }

void LevelManager::UnlockLevel(std::string_view levelId) {
    auto& item = GetLevelItemStoreData(levelId);
    if (item.isUnlock) return;
    item.isUnlock = true;
    store_.Save();
}

// Without a match nothing happens, which is how the chain ends after the last step.
void LevelManager::UnlockLevel(int lv, LevelDifficulty difficulty) {
    for (const auto& config : ConfigManager::Instance()->Table<LevelConfig>().GetAll()) {
        if (config->level == lv && config->difficultyLevel == difficulty) {
            UnlockLevel(config->id);
            return;
        }
    }
}

void LevelManager::CheckLevelUnlock(std::string_view curId, int battleTime) {
    const LevelConfig* config = ConfigManager::Instance()->Table<LevelConfig>().Get(curId);
    if (config == nullptr) return;
    // The two checks are independent: 1800 s in Normal of step 3 opens both Hard 3 and Normal 4,
    // while 1800 s in Hard 3 opens Normal 4 alone.
    if (battleTime >= UnlockHardModeTime && config->difficultyLevel == LevelDifficulty::Normal)
        UnlockLevel(config->level, LevelDifficulty::Hard);
    if (battleTime >= UnlockNextLvTime) UnlockLevel(config->level + 1, LevelDifficulty::Normal);
}

void LevelManager::RecordLifeTime(std::string_view levelId, int battleTime) {
    auto& item = GetLevelItemStoreData(levelId);
    if (battleTime <= item.maxLifeTime) return;
    item.maxLifeTime = battleTime;
    store_.Save();
}

void LevelManager::RecordKillBoss(std::string_view levelId) {
    auto& item = GetLevelItemStoreData(levelId);
    item.killBossCount = eng::SaturatingAdd(item.killBossCount, 1);
    store_.Save();
}

}  // namespace wg
