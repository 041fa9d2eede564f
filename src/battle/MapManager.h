#pragma once
// The endless battle ground: large cells on a regular grid, laid around the
// hero as the camera view reaches them and dropped once the hero is more than
// one cell away. A level may add rule cells (at a fixed cell, or at a random
// cell on a ring around the origin), keep the ground to the single row 0, and
// swap it for a one-cell boss arena. Lives with the battle scene.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/LevelMapConfig.h"
#include "battle/MapGrid.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2Int.h"
#include "framework/MonoSingleton.h"

namespace wg {

class MapPickup;
class IMapWorld;
class MapItem;

class MapManager : public MonoSingleton<MapManager> {
public:
    static constexpr std::string_view kTypeName = "MapManager";
    // Ordinary cells are only recycled once at least this many exist.
    static constexpr int MapItemMaxCount = 5;

    // The world the cells are laid into. It must outlive the map: the battle
    // scene provides it and owns both.
    void SetWorld(IMapWorld& world) { world_ = &world; }

    // Sets the ground up for a run from the level's map record (`configId`:
    // the decimal text of the level number): bounds, ground look, rule cells,
    // then the cells under the camera view.
    void InitLevelConfig(std::string_view configId);

    // A bounded axis keeps the ground to column 0 (x) or row 0 (y). Both false
    // leaves BoundCellCount and BoundSize as they were.
    void SetBoundSize(bool hasXBound, bool hasYBound);
    bool HasXBound() const { return hasXBound_; }
    bool HasYBound() const { return hasYBound_; }
    eng::Vec2Int BoundCellCount() const { return boundCellCount_; }
    // The half extent of the walkable strip on each bounded axis.
    eng::Vec2 BoundSize() const { return boundSize_; }

    eng::Vec2Int GetMapCell(eng::Vec2 pos) const { return grid_.CellAt(pos); }
    eng::Vec3 GetMapPos(eng::Vec2Int cell) const { return grid_.CenterOf(cell); }
    // The cell's item, or nullptr when the cell does not exist or still loads.
    MapItem* GetMapItem(eng::Vec2Int cell) const;

    // Replaces cell (0, 0) with the boss arena `id` of the level. The boss door
    // then moves the hero to the origin and bounds both axes.
    void CreateBossMap(std::string_view id);

    // Lists or unlists an item with the cell it was placed in; nothing happens
    // when that cell has no loaded item.
    void AddBattleItemToMap(MapPickup& item);
    void RemoveBattleItemToMap(const MapPickup& item);

    // Makes sure the cells under the four corners of the camera view (plus
    // half a unit) exist or are loading; at most four lookups.
    void CheckPlayerPosCell();

    // Null until InitLevelConfig found a record with a usable cell size.
    const wg::LevelMapConfig* LevelMapConfig() const { return levelMapConfig_; }
    eng::Vec2 CameraBoundSize() const { return cameraBoundSize_; }
    // Ordinary (recyclable) cells in creation order.
    const std::vector<eng::Vec2Int>& NormalMapCells() const { return normalMapCellList_; }

protected:
    void Update() override;

private:
    enum class CellRole {
        Rule,       // lives as long as the scene
        Ordinary,   // recycled once the hero has walked away
        BossArena,  // ordinary, but the hero is about to stand in it
    };

    void CheckMapItemExistByPos(eng::Vec2 pos);
    void CreateMapItem(eng::Vec2Int cell, const MapConfig& config, CellRole role);
    void OnMapPrefabLoaded(eng::Vec2Int cell, const MapConfig& config, CellRole role, const eng::Template* prefab);
    void CheckMapItemRedundancy(eng::Vec2Int heroCell);
    void RemoveMapItem(eng::Vec2Int cell);
    void InitOffsetRuleMapItem(const RuleMapConfig& rule);
    void InitFixedCellRuleMapItem(const RuleMapConfig& rule);
    IMapWorld& World() const;

    IMapWorld* world_ = nullptr;  // non-owning, see SetWorld
    // Non-owning: config records live, unchanged, for the whole process.
    const wg::LevelMapConfig* levelMapConfig_ = nullptr;
    MapGrid grid_;
    eng::Vec2 cameraBoundSize_;
    eng::Vec2 halfCameraBoundSize_;
    bool hasXBound_ = false;
    bool hasYBound_ = false;
    eng::Vec2Int boundCellCount_;
    eng::Vec2 boundSize_;
    // Every cell that exists or loads; a loading cell has an empty handle.
    std::unordered_map<eng::Vec2Int, eng::Handle<MapItem>> mapItemDict_;
    std::vector<eng::Vec2Int> normalMapCellList_;
};

}  // namespace wg
