#pragma once
// Turns the run's spawn schedule into spawn requests: repeat waves into the
// quadrant around the hero with the fewest monsters, and one-off groups (a
// single monster, a formation, a ring around the hero, a monster or item at an
// offset from the hero). Owned by the battle scene, which is its world.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ISpawnWorld.h"
#include "battle/LevelData.h"
#include "battle/MonsterOnceSpawnConfig.h"
#include "battle/MonsterRepeatSpawnConfig.h"
#include "battle/SpawnZones.h"
#include "engine/core/Random.h"

namespace wg {

class MonsterSpawner {
public:
    // `world` must outlive the spawner.
    explicit MonsterSpawner(ISpawnWorld& world, eng::Random& random = eng::Random::Shared())
        : world_(world), random_(random) {}
    MonsterSpawner(const MonsterSpawner&) = delete;
    MonsterSpawner& operator=(const MonsterSpawner&) = delete;

    // The step of each battle second (and of the run's start): the due repeat
    // wave, then the current one-off entry if its time is exactly `battleTime`.
    // A wave refused by the enemy cap is skipped, not postponed.
    void CreateMonsters(LevelData& levelData, int battleTime);
    // `countRatio`: the level's multiplier of wave sizes.
    void CreateRepeatSpawn(const MonsterRepeatSpawnConfig& entry, float countRatio);
    // Spawns the entry whatever its time.
    void CreateOnceSpawn(const MonsterOnceSpawnConfig& entry);
    void CreateOnceSpawnById(std::string_view id);

    // Recounts the live enemies per quadrant around the hero. Only repeat
    // waves recount; one-off spawns use the counts as last computed.
    void UpdateZoneEnemyCount();
    int GetEnemyMinZone() const { return wg::GetEnemyMinZone(zoneEnemyCount_); }
    const ZoneEnemyCount& zoneEnemyCount() const { return zoneEnemyCount_; }

private:
    void CreateNormalOnceMonster(const MonsterOnceSpawnConfig& entry);
    void CreateOnceMonsterByFormation(const MonsterOnceSpawnConfig& entry);
    void PlaceFormation(const MonsterOnceSpawnConfig& entry, const std::vector<eng::Vec3>& offsets);
    void CreateOnceMonsterByRadius(const MonsterOnceSpawnConfig& entry);
    void CreateOnceMonsterByPlayerOffset(const MonsterOnceSpawnConfig& entry);
    void CreateOnceItemByPlayerOffset(const MonsterOnceSpawnConfig& entry);

    const std::string& PickId(const std::vector<std::string>& ids);
    eng::Vec3 MinZoneRandomPos();
    eng::Vec3 HeroOffsetPos(const MonsterOnceSpawnConfig& entry) const;

    ISpawnWorld& world_;
    eng::Random& random_;
    ZoneEnemyCount zoneEnemyCount_{};
    // Formation templates may arrive after the spawner is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace wg
