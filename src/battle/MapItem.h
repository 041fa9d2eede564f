#pragma once
// The component at the root of a map cell template. The cell's objects sit
// under one child node that is moved into the entity layer, so they are drawn
// and sorted with the combatants; the cell also lists the pickups lying on it,
// so that removing the cell clears them.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vec2Int.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace wg {

class MapPickup;

class MapItem : public eng::Component {
public:
    // Authored: path below the cell root of the node holding the cell's objects;
    // empty for a cell without objects.
    std::string objTransformPath;

    ENG_REFLECT(MapItem, objTransformPath)

    // Stores the cell and moves the objects node under `entityLayer`, keeping
    // its place in the world.
    void Init(eng::Vec2Int cell, eng::GameObject& entityLayer);
    // Destroys every listed item whose config has autoRecycle (the others stay
    // in the world, unlisted), then the objects node.
    void OnRemoveSelf();

    void AddBattleItem(MapPickup& item);
    void RemoveBattleItem(const MapPickup& item);

    eng::Vec2Int CurCell() const { return curCell_; }
    // The node holding the cell's objects, or nullptr.
    eng::GameObject* ObjTransform() const { return objTransform_.Get(); }

protected:
    void Awake() override;

private:
    eng::Handle<eng::GameObject> objTransform_;
    eng::Vec2Int curCell_;
    std::vector<eng::Handle<MapPickup>> battleItemList_;
};

}  // namespace wg
