/*
 * Turns a level's current spawn entries into monsters and items in the world. CreateMonsters
 * drives it with the battle time: a due repeat wave comes first, then the once entry whose second
 * has arrived, while CreateOnceSpawnById starts a once entry directly. Positions come from a zone
 * picked against the camera and map bounds, or from an offset or ring around the hero. Formation
 * groups appear only when their template has loaded.
 */
#include "battle/MonsterSpawner.h"

#include "battle/MonsterFormation.h"
#include "battle/MonsterOnceSpawnConfig.h"
#include "config/ConfigManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/math/PortableMath.h"

namespace wg {

void MonsterSpawner::CreateMonsters(LevelData& levelData, int battleTime) {
    LevelRepeatSpawnData& repeat = levelData.CurRepeatSpawnData();
    if (repeat.NeedSpawnMonster()) {
        repeat.Spawn();
        if (repeat.SpawnConfig() != nullptr && levelData.LevelConfig() != nullptr)
            CreateRepeatSpawn(*repeat.SpawnConfig(), levelData.LevelConfig()->repeatMonsterCountRatio);
    }
    const MonsterOnceSpawnConfig* once = levelData.CurOnceSpawnConfig();
    // The times must be equal, so a caller that skips this second misses the group. Nothing here
    // marks the entry as spawned; a repeated call with the same battleTime and entry spawns it
    // again.
    if (once != nullptr && once->spawnTime == battleTime) CreateOnceSpawn(*once);
}

void MonsterSpawner::CreateRepeatSpawn(const MonsterRepeatSpawnConfig& entry, float countRatio) {
    // The cap is tested once per wave, so a wave can overshoot it: with a cap of 50 and 49 alive,
    // a wave of 10 still brings the total to 59.
    if (world_.LiveEnemyCount() >= entry.maxCountInCamera) return;
    if (entry.perSpawnRange.size() != 2) {
        eng::Log::Error("生成配置中生成个数左右间隔数组长度不是 2, id {}", entry.id);
        return;
    }
    if (entry.monsterIds.empty()) {
        eng::Log::Error("重复生成配置中怪物列表为空, id {}", entry.id);
        return;
    }
    const int base = random_.Range(entry.perSpawnRange[0], entry.perSpawnRange[1]);
    // Rounds up: a base of 5 at ratio 1.5 gives 7.5 and so 8 monsters.
    const int count = static_cast<int>(eng::math::Ceil(countRatio * static_cast<float>(base)));
    UpdateZoneEnemyCount();
    // Chosen once, so the whole wave shares a zone while each monster rolls its own position in
    // it.
    const int zone = GetEnemyMinZone();
    for (int i = 0; i < count; ++i) {
        const std::string& id = PickId(entry.monsterIds);
        world_.CreateMonster({id, GetZoneRandomPos(zone, world_.CameraBound(), world_.MapBounds(), random_), {}});
    }
}

void MonsterSpawner::CreateOnceSpawn(const MonsterOnceSpawnConfig& entry) {
    if (entry.createType == MonsterOnceCreateType::BattleItem) {
        if (entry.spawnType == MonsterOnceSpawnType::PlayerOffset) CreateOnceItemByPlayerOffset(entry);
        return;
    }
    // PickId needs a non-empty list, so this guard must stay ahead of the switch.
    if (entry.monsterIds.empty()) {
        eng::Log::Warning("一次性生成配置中怪物列表为空, id: {}", entry.id);
        return;
    }
    switch (entry.spawnType) {
        case MonsterOnceSpawnType::Normal: CreateNormalOnceMonster(entry); break;
        case MonsterOnceSpawnType::Formation: CreateOnceMonsterByFormation(entry); break;
        case MonsterOnceSpawnType::Radius: CreateOnceMonsterByRadius(entry); break;
        case MonsterOnceSpawnType::PlayerOffset: CreateOnceMonsterByPlayerOffset(entry); break;
    }
}

// Spawns at once, whatever the entry's spawnTime says.
void MonsterSpawner::CreateOnceSpawnById(std::string_view id) {
    const MonsterOnceSpawnConfig* entry = ConfigManager::Instance()->Table<MonsterOnceSpawnConfig>().Get(id);
    if (entry == nullptr) {
        eng::Log::Error("Once Create Config 不存在, id: {}", id);
        return;
    }
    CreateOnceSpawn(*entry);
}

void MonsterSpawner::UpdateZoneEnemyCount() {
    const eng::Vec3 hero = world_.HeroPosition();
    zoneEnemyCount_ = CountZoneEnemies(hero.xy(), world_.EnemyPositions());
}

void MonsterSpawner::CreateNormalOnceMonster(const MonsterOnceSpawnConfig& entry) {
    const std::string& id = PickId(entry.monsterIds);
    world_.CreateMonster({id, MinZoneRandomPos(), {}});
}

void MonsterSpawner::CreateOnceMonsterByFormation(const MonsterOnceSpawnConfig& entry) {
    // The load may finish after this spawner is gone; the weak pointer reveals that before `this`
    // is touched. `entry` can be captured by reference because config records live for the whole
    // process.
    std::weak_ptr<bool> alive = alive_;
    entry.formationConfig.Load([this, alive, &entry](std::shared_ptr<const eng::Template> formation) {
        if (alive.expired()) return;
        if (formation == nullptr) {
            eng::Log::Error("阵型模板不存在, id: {}", entry.id);
            return;
        }
        if (const auto offsets = ReadFormationOffsets(*formation)) PlaceFormation(entry, *offsets);
    });
}

void MonsterSpawner::PlaceFormation(const MonsterOnceSpawnConfig& entry, const std::vector<eng::Vec3>& offsets) {
    if (entry.sameMoveDir && offsets.empty()) {
        eng::Log::Error("阵型没有成员位置, id: {}", entry.id);
        return;
    }
    const eng::Vec3 anchor = MinZoneRandomPos();
    std::optional<eng::Vec2> moveDir;
    // Measured once, from the first member to the hero, so the group walks in parallel: an anchor
    // at (10, 0), a first offset of (0, 0) and a hero at (0, 0) give (-1, 0) for the whole group.
    if (entry.sameMoveDir) moveDir = (world_.HeroPosition() - (anchor + offsets.front())).xy().Normalized();
    for (const eng::Vec3& offset : offsets) {
        const std::string& id = PickId(entry.monsterIds);
        world_.CreateMonster({id, anchor + offset, moveDir});
    }
}

void MonsterSpawner::CreateOnceMonsterByRadius(const MonsterOnceSpawnConfig& entry) {
    // A fractional count rounds the number of monsters up while the angle step keeps the fraction.
    const float step = 360.0f / entry.count * eng::kDegToRad;
    const eng::Vec3 hero = world_.HeroPosition();
    // A count of 2.5 makes the step 144 degrees and places three monsters at 0, 144 and 288
    // degrees; a count of 0 places none.
    for (int k = 0; static_cast<float>(k) < entry.count; ++k) {
        const float angle = step * static_cast<float>(k);
        const std::string& id = PickId(entry.monsterIds);
        const auto [s, c] = eng::math::SinCos(angle);
        const eng::Vec3 offset{entry.radius * c, entry.radius * s, 0.0f};
        world_.CreateMonster({id, hero + offset, {}});
    }
}

void MonsterSpawner::CreateOnceMonsterByPlayerOffset(const MonsterOnceSpawnConfig& entry) {
    const std::string& id = PickId(entry.monsterIds);
    world_.CreateMonster({id, HeroOffsetPos(entry), {}});
}

void MonsterSpawner::CreateOnceItemByPlayerOffset(const MonsterOnceSpawnConfig& entry) {
    if (entry.itemIds.empty()) {
        eng::Log::Warning("一次性生成配置中道具列表为空, id: {}", entry.id);
        return;
    }
    const std::string& id = PickId(entry.itemIds);
    world_.DropBattleItem({id, HeroOffsetPos(entry), 1, 0});
}

// Range includes both ends, hence size - 1; `ids` must not be empty, as there would be no valid
// index to return.
const std::string& MonsterSpawner::PickId(const std::vector<std::string>& ids) {
    return ids[static_cast<std::size_t>(random_.Range(0, static_cast<int>(ids.size()) - 1))];
}

eng::Vec3 MonsterSpawner::MinZoneRandomPos() {
    return GetZoneRandomPos(GetEnemyMinZone(), world_.CameraBound(), world_.MapBounds(), random_);
}

eng::Vec3 MonsterSpawner::HeroOffsetPos(const MonsterOnceSpawnConfig& entry) const {
    return world_.HeroPosition() + eng::Vec3(entry.offsetVec2);
}

}  // namespace wg
