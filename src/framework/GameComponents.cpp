#include "framework/GameComponents.h"

#include "battle/MapItem.h"
#include "framework/AnimEndPutPool.h"

namespace wg {

void RegisterGameComponents(eng::ComponentRegistry& registry) {
    registry.Register<AnimEndPutPool>("AnimEndPutPool");
    registry.Register<MapItem>("MapItem");
}

}  // namespace wg
