/*
 * Ties component type names to C++ types in one registry, so that a template naming a component
 * can be built. Nine types are registered directly and the rest through one function for each area
 * of the game. GameSession calls this before it loads a scene, and registers the gallery's own
 * component separately.
 */
#include "app/GameComponents.h"

#include "audio/AudioSettingBtn.h"
#include "battle/JoystickControl.h"
#include "battle/MapItem.h"
#include "battle/MonsterFormation.h"
#include "collision/ColliderScene.h"
#include "collision/QuadTreeColliderBox.h"
#include "entity/EntityComponents.h"
#include "framework/AnimEndPutPool.h"
#include "platform/analytics/TapTapManager.h"
#include "platform/share/RecordBtn.h"
#include "skill/SkillComponents.h"
#include "skill/effects/SkillEffectComponents.h"
#include "ui/PanelComponents.h"
#include "world/WorldComponents.h"

namespace wg {

void RegisterGameComponents(eng::ComponentRegistry& registry) {
    registry.Register<AnimEndPutPool>("AnimEndPutPool");
    registry.Register<MapItem>("MapItem");
    registry.Register<RecordBtn>("RecordBtn");
    registry.Register<AudioSettingBtn>("AudioSettingBtn");
    registry.Register<JoystickControl>("JoystickControl");
    // Types with a kTypeName are registered by that constant, so the name has one definition; the
    // string_view needs an explicit conversion to std::string.
    registry.Register<ColliderScene>(std::string(ColliderScene::kTypeName));
    registry.Register<QuadTreeColliderBox>(std::string(QuadTreeColliderBox::kTypeName));
    registry.Register<TapTapManager>(std::string(TapTapManager::kTypeName));
    registry.Register<MonsterFormation>("MonsterFormation");
    RegisterEntityComponents(registry);
    RegisterSkillEffectComponents(registry);
    RegisterSkillComponents(registry);
    RegisterWorldComponents(registry);
    RegisterPanelComponents(registry);
}

}  // namespace wg
