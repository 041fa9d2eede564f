/*
 * Lays map cells on the grid around the hero, building each in a template load callback, and
 * recycles ordinary cells the hero has left behind. InitLevelConfig must come after SetWorld and
 * prepares the grid, bounds and rule cells; from then on Update probes the view corners while the
 * world is in play. A missing cell is reserved in mapItemDict_ and its template loaded, then
 * OnMapPrefabLoaded builds the cell and may trigger recycling.
 */
#include "battle/MapManager.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "battle/IMapWorld.h"
#include "battle/LevelMapCheck.h"
#include "battle/LevelMapConfig.h"
#include "battle/MapItem.h"
#include "battle/MapPickup.h"
#include "config/ConfigManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace wg {

IMapWorld& MapManager::World() const {
    assert(world_ != nullptr && "call MapManager::SetWorld when the battle scene is created");
    return *world_;
}

void MapManager::InitLevelConfig(std::string_view configId) {
    levelMapConfig_ = ConfigManager::Instance()->Table<wg::LevelMapConfig>().Get(configId);
    if (levelMapConfig_ == nullptr) {
        eng::Log::Error("关卡地图配置不存在 {}", configId);
        return;
    }
    const wg::LevelMapConfig& config = *levelMapConfig_;
    const eng::Rect camera = World().CameraBound();
    const eng::Vec2 cameraViewSize(camera.width, camera.height);
    CheckLevelMapConfig(config, cameraViewSize);
    // CellAt divides by the cell size, so both sides must be positive; with the record cleared,
    // Update and CheckPlayerPosCell do nothing.
    if (config.cellSize.x <= 0.0f || config.cellSize.y <= 0.0f) {
        levelMapConfig_ = nullptr;  // no grid to lay cells on
        return;
    }
    grid_ = MapGrid(config.cellSize);
    SetBoundSize(false, config.onlyHorizontal);
    cameraBoundSize_ = wg::CameraBoundSize(cameraViewSize);
    halfCameraBoundSize_ = cameraBoundSize_ * 0.5f;

    World().SetGroundLook(config.gridSize, config.defaultBgColor);

    // Rule cells are reserved before the view is filled, since CreateMapItem leaves an occupied
    // cell alone and a random ordinary cell could otherwise take their place. When two fixed rules
    // name the same cell, the earlier one wins.
    for (const RuleMapConfig& rule : config.ruleMapList) {
        if (rule.ruleType == RuleMapType::OffsetCell) {
            InitOffsetRuleMapItem(rule);
        } else if (rule.ruleType == RuleMapType::FixedCell) {
            InitFixedCellRuleMapItem(rule);
        }
    }
    CheckPlayerPosCell();
}

void MapManager::SetBoundSize(bool hasXBound, bool hasYBound) {
    hasXBound_ = hasXBound;
    hasYBound_ = hasYBound;
    if (!hasXBound && !hasYBound) return;
    // With a count of 1 on a bounded axis, count - 1 is the single index 0 that
    // CheckMapItemExistByPos lets through.
    boundCellCount_ = {hasXBound ? 1 : 0, hasYBound ? 1 : 0};
    boundSize_ = {hasXBound ? grid_.halfSize().x : 0.0f, hasYBound ? grid_.halfSize().y : 0.0f};
}

MapItem* MapManager::GetMapItem(eng::Vec2Int cell) const {
    const auto it = mapItemDict_.find(cell);
    return it != mapItemDict_.end() ? it->second.Get() : nullptr;
}

void MapManager::Update() {
    if (levelMapConfig_ != nullptr && World().IsInPlay()) CheckPlayerPosCell();
}

void MapManager::CheckPlayerPosCell() {
    if (levelMapConfig_ == nullptr) return;
    // Four corners suffice when a cell is at least as large as the enlarged view, because the view
    // then spans at most two cells per axis. With cells 20 wide and a bound 11 wide, a hero at x =
    // 6 probes 0.5 and 11.5, giving columns 0 and 1.
    const eng::Vec2 hero = World().HeroPosition().xy();
    const eng::Vec2 min = hero - halfCameraBoundSize_;
    const eng::Vec2 max = hero + halfCameraBoundSize_;
    CheckMapItemExistByPos({min.x, min.y});
    CheckMapItemExistByPos({max.x, max.y});
    CheckMapItemExistByPos({min.x, max.y});
    CheckMapItemExistByPos({max.x, min.y});
}

void MapManager::CheckMapItemExistByPos(eng::Vec2 pos) {
    const eng::Vec2Int cell = GetMapCell(pos);
    if (hasXBound_ && cell.x != boundCellCount_.x - 1) return;
    if (hasYBound_ && cell.y != boundCellCount_.y - 1) return;
    if (mapItemDict_.contains(cell)) return;
    const auto& templates = levelMapConfig_->randomMapList;
    if (templates.empty()) return;  // reported once, by InitLevelConfig
    const int pick = eng::Random::Shared().Range(0, static_cast<int>(templates.size()) - 1);
    CreateMapItem(cell, templates[static_cast<std::size_t>(pick)], CellRole::Ordinary);
}

void MapManager::CreateMapItem(eng::Vec2Int cell, const MapConfig& config, CellRole role) {
    if (mapItemDict_.contains(cell)) return;
    // The empty handle reserves the cell before the load starts, so that probes on later frames
    // skip it instead of starting a second load.
    mapItemDict_.emplace(cell, eng::Handle<MapItem>());
    // The callback may outlive this map, so it goes through a handle that yields nullptr once the
    // map is gone.
    eng::Handle<MapManager> self(this);
    // `config` belongs to a config record, which outlives every load.
    config.mapPrefab.Load([self, cell, &config, role](std::shared_ptr<const eng::Template> prefab) {
        if (MapManager* map = self.Get()) map->OnMapPrefabLoaded(cell, config, role, prefab.get());
    });
}

void MapManager::OnMapPrefabLoaded(eng::Vec2Int cell, const MapConfig& config, CellRole role,
                                   const eng::Template* prefab) {
    // On failure the cell stays reserved: it is not retried every frame.
    if (prefab == nullptr) {
        eng::Log::Error("mapPrefab load fail {}", config.mapPrefab.address());
        return;
    }
    eng::GameObject& cellObject = eng::Instantiate(*prefab, &World().BackgroundLayer());
    cellObject.transform().SetPosition(GetMapPos(cell));
    cellObject.transform().SetRotation(0.0f);
    MapItem* item = cellObject.GetComponent<MapItem>();
    if (item == nullptr) {
        eng::Log::Error("地图格子模板缺少 MapItem {}", config.mapPrefab.address());
        eng::Destroy(cellObject);
        return;
    }
    mapItemDict_[cell] = eng::Handle<MapItem>(item);
    item->Init(cell, World().EntityLayer());
    // Rule cells stay out of normalMapCellList_, the list recycling works from, so walking away
    // does not remove them.
    if (role == CellRole::Rule) return;
    normalMapCellList_.push_back(cell);
    // A loaded arena template arrives inside CreateBossMap, before the boss
    // door has moved the hero to the origin; measuring from where the hero
    // still is would recycle the arena at once.
    const eng::Vec2Int heroCell =
        role == CellRole::BossArena ? eng::Vec2Int{0, 0} : GetMapCell(World().HeroPosition().xy());
    CheckMapItemRedundancy(heroCell);
}

// Recycling waits for MapItemMaxCount ordinary cells, then drops those more than one cell away on
// either axis: with the hero in (0, 0), cell (1, 1) stays and (2, 0) goes. The distant cells are
// gathered first because RemoveMapItem erases from the list being walked.
void MapManager::CheckMapItemRedundancy(eng::Vec2Int heroCell) {
    if (normalMapCellList_.size() < static_cast<std::size_t>(MapItemMaxCount)) return;
    std::vector<eng::Vec2Int> far;
    for (const eng::Vec2Int cell : normalMapCellList_) {
        if (std::abs(cell.x - heroCell.x) > 1 || std::abs(cell.y - heroCell.y) > 1) far.push_back(cell);
    }
    for (const eng::Vec2Int cell : far) RemoveMapItem(cell);
}

void MapManager::RemoveMapItem(eng::Vec2Int cell) {
    const auto it = mapItemDict_.find(cell);
    if (it == mapItemDict_.end()) return;
    MapItem* item = it->second.Get();
    if (item == nullptr) return;  // still loading
    // This must run before the root is destroyed, as the item still holds the pickup list and the
    // objects node. Erasing the map entry at the end lets the cell be laid again when the view
    // returns.
    item->OnRemoveSelf();
    eng::Destroy(item->gameObject());
    std::erase(normalMapCellList_, cell);
    mapItemDict_.erase(it);
}

// Collects the free cells on the square ring at distance n and picks one at random. The four sides
// share their corners, hence the duplicate test, without which corners would be picked more often:
// n = 1 offers 12 candidates but 8 distinct cells, and n = 0 gives just the origin. A fully
// occupied ring places nothing.
void MapManager::InitOffsetRuleMapItem(const RuleMapConfig& rule) {
    const int n = rule.cellNum;
    std::vector<eng::Vec2Int> freeCells;
    const auto consider = [&](eng::Vec2Int cell) {
        if (!mapItemDict_.contains(cell) && std::find(freeCells.begin(), freeCells.end(), cell) == freeCells.end())
            freeCells.push_back(cell);
    };
    for (int i = -n; i <= n; ++i) {
        consider({i, n});
        consider({i, -n});
        consider({n, i});
        consider({-n, i});
    }
    if (freeCells.empty()) return;
    const int pick = eng::Random::Shared().Range(0, static_cast<int>(freeCells.size()) - 1);
    CreateMapItem(freeCells[static_cast<std::size_t>(pick)], rule, CellRole::Rule);
}

void MapManager::InitFixedCellRuleMapItem(const RuleMapConfig& rule) { CreateMapItem(rule.cell, rule, CellRole::Rule); }

void MapManager::CreateBossMap(std::string_view id) {
    const eng::Vec2Int origin{0, 0};
    // The origin is cleared first because CreateMapItem would ignore an occupied cell. This can
    // take a rule cell as well, since RemoveMapItem does not look at roles.
    RemoveMapItem(origin);
    const LevelMapIdConfig* arena = nullptr;
    if (levelMapConfig_ != nullptr) {
        for (const LevelMapIdConfig& entry : levelMapConfig_->bossMapList) {
            if (entry.id == id) arena = &entry;  // the last entry with the id wins
        }
    }
    if (arena == nullptr) {
        eng::Log::Error("bossMap 配置未找到, id: {}", id);
        return;
    }
    CreateMapItem(origin, *arena, CellRole::BossArena);
}

void MapManager::AddBattleItemToMap(MapPickup& item) {
    if (MapItem* cell = GetMapItem(item.MapCell())) cell->AddBattleItem(item);
}

void MapManager::RemoveBattleItemToMap(const MapPickup& item) {
    if (MapItem* cell = GetMapItem(item.MapCell())) cell->RemoveBattleItem(item);
}

}  // namespace wg
