#pragma once
// Per-level progress: unlocked, final-boss kills and the longest survival.
// Surviving 1500 s in any variant of step N opens Normal of step N + 1;
// surviving 1800 s in Normal of step N opens Hard of step N.
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/LevelStoreData.h"
#include "types/LevelDifficulty.h"

namespace wg {

class LevelManager : public MonoSingleton<LevelManager> {
public:
    static constexpr std::string_view kTypeName = "LevelManager";
    static constexpr int UnlockNextLvTime = 1500;    // seconds
    static constexpr int UnlockHardModeTime = 1800;  // seconds

    bool IsUnlock(std::string_view levelId);
    // The entry of a level; a missing one is appended (locked, counts 0) and
    // saved with the next save.
    LevelItemStoreData& GetLevelItemStoreData(std::string_view levelId);
    void UnlockLevel(std::string_view levelId);
    // The first level config in registry order with this step and difficulty.
    void UnlockLevel(int lv, LevelDifficulty difficulty);
    void CheckLevelUnlock(std::string_view curId, int battleTime);
    void RecordLifeTime(std::string_view levelId, int battleTime);
    void RecordKillBoss(std::string_view levelId);

    const LevelStoreData& levelStoreData() const { return store_.data(); }

protected:
    void Start() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    SavedRecord<LevelStoreData> store_{*this, LevelDataStoreKey};
};

}  // namespace wg
