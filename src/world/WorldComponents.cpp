/*
 * Binds each component class to a type name in the registry it is given. BattleScene and
 * MapManager bring their name in their own kTypeName, while the other six names are spelled out
 * here, so renaming one of those means editing this function.
 */
#include "world/WorldComponents.h"

#include <string>

#include "battle/MapManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "entity/BattleItem.h"
#include "entity/HpDecNum.h"
#include "entity/Player.h"
#include "entity/PlayerAnim.h"
#include "entity/RelifeText.h"
#include "world/BattleScene.h"
#include "world/GroundTiles.h"

namespace wg {

void RegisterWorldComponents(eng::ComponentRegistry& registry) {
    registry.Register<BattleScene>(std::string(BattleScene::kTypeName));
    registry.Register<MapManager>(std::string(MapManager::kTypeName));
    registry.Register<GroundTiles>("GroundTiles");
    registry.Register<Player>("Player");
    registry.Register<PlayerAnim>("PlayerAnim");
    registry.Register<BattleItem>("BattleItem");
    registry.Register<HpDecNum>("HpDecNum");
    registry.Register<RelifeText>("RelifeText");
}

}  // namespace wg
