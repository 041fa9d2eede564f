/*
 * Ties a ground cell's separately parented objects and its listed pickups to the cell's lifetime.
 * Awake finds the objects node, Init hands it to the entity layer, and OnRemoveSelf destroys it
 * along with the pickups that recycle.
 */
#include "battle/MapItem.h"

#include <algorithm>

#include "battle/MapPickup.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace wg {

void MapItem::Awake() {
    if (objTransformPath.empty()) return;
    objTransform_ = gameObject().Find(objTransformPath);
    if (!objTransform_) eng::Log::Error("地图格子物体节点不存在 {} {}", objTransformPath, gameObject().name());
}

void MapItem::Init(eng::Vec2Int cell, eng::GameObject& entityLayer) {
    curCell_ = cell;
    if (eng::GameObject* objects = objTransform_.Get()) objects->SetParent(&entityLayer, /*worldPositionStays=*/true);
}

void MapItem::OnRemoveSelf() {
    for (const auto& listed : battleItemList_) {
        MapPickup* item = listed.Get();
        if (item != nullptr && item->AutoRecycle()) eng::Destroy(item->gameObject());
    }
    battleItemList_.clear();
    // Init moved this node out of the cell's own tree, so destroying the cell root would leave it
    // behind.
    if (eng::GameObject* objects = objTransform_.Get()) eng::Destroy(*objects);
}

void MapItem::AddBattleItem(MapPickup& item) { battleItemList_.emplace_back(item); }

void MapItem::RemoveBattleItem(const MapPickup& item) {
    std::erase_if(battleItemList_, [&item](const eng::Handle<MapPickup>& listed) { return listed.Get() == &item; });
}

}  // namespace wg
