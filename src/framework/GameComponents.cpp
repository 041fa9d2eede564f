#include "framework/GameComponents.h"

#include "battle/MapItem.h"
#include "framework/AnimEndPutPool.h"
#include "platform/analytics/TapTapManager.h"

namespace wg {

void RegisterGameComponents(eng::ComponentRegistry& registry) {
    registry.Register<AnimEndPutPool>("AnimEndPutPool");
    registry.Register<MapItem>("MapItem");
    registry.Register<TapTapManager>(std::string(TapTapManager::kTypeName));
}

}  // namespace wg
