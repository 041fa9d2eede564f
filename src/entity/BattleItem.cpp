#include "entity/BattleItem.h"

#include "battle/MapManager.h"
#include "engine/scene/GameObject.h"

namespace wg {

void BattleItem::InitItem(const BattleItemConfig& config, int value) {
    itemConfig_ = &config;
    itemValue_ = value;
    if (const MapManager* map = MapManager::Instance())
        mapCell_ = map->GetMapCell(transform().position().xy());
}

}  // namespace wg
