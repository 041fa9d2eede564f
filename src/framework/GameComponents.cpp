/*
 * Binds component classes to the names the registry knows them by. The two collider names come
 * from constants on their classes, and the panel components are added by their own function into
 * the same registry.
 */
#include "framework/GameComponents.h"

#include "battle/JoystickControl.h"
#include "battle/MapItem.h"
#include "collision/ColliderScene.h"
#include "collision/QuadTreeColliderBox.h"
#include "framework/AnimEndPutPool.h"
#include "ui/PanelComponents.h"

namespace wg {

void RegisterGameComponents(eng::ComponentRegistry& registry) {
    registry.Register<AnimEndPutPool>("AnimEndPutPool");
    registry.Register<MapItem>("MapItem");
    registry.Register<JoystickControl>("JoystickControl");
    registry.Register<ColliderScene>(std::string(ColliderScene::kTypeName));
    registry.Register<QuadTreeColliderBox>(std::string(QuadTreeColliderBox::kTypeName));
    RegisterPanelComponents(registry);
}

}  // namespace wg
