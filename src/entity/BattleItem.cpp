#include "entity/BattleItem.h"

#include "battle/BattleItemConfig.h"
#include "battle/MapManager.h"
#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"

namespace wg {

void BattleItem::InitItem(std::string_view id, int value) {
    itemConfig_ = ConfigManager::Instance()->Table<BattleItemConfig>().Get(id);
    itemValue_ = value;
    if (const MapManager* map = MapManager::Instance())
        mapCell_ = map->GetMapCell(transform().position().xy());
}

}  // namespace wg
