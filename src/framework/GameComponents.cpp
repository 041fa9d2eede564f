#include "framework/GameComponents.h"

#include "battle/MapItem.h"
#include "battle/MonsterFormation.h"
#include "framework/AnimEndPutPool.h"

namespace wg {

void RegisterGameComponents(eng::ComponentRegistry& registry) {
    registry.Register<AnimEndPutPool>("AnimEndPutPool");
    registry.Register<MapItem>("MapItem");
    registry.Register<MonsterFormation>("MonsterFormation");
}

}  // namespace wg
