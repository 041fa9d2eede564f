/*
 * Registers the hero screens and their widgets with the engine's component registry, each under
 * its class name.
 */
#include "ui/hero/HeroComponents.h"

#include "ui/hero/HeroWidgets.h"
#include "ui/hero/RoleBox.h"
#include "ui/hero/RoleInfo.h"
#include "ui/hero/UIHeroGifts.h"
#include "ui/hero/UIRole.h"
#include "ui/hero/UIRoleAttribute.h"
#include "ui/hero/UIRoleSelect.h"

namespace wg {

// The strings are written by hand and not derived from the types, so renaming a class leaves its
// registered name unchanged until the string is edited too.
void RegisterHeroComponents(eng::ComponentRegistry& registry) {
    registry.Register<RoleInfo>("RoleInfo");
    registry.Register<RoleBox>("RoleBox");
    registry.Register<AttributeItem>("AttributeItem");
    registry.Register<WakeUpAttributeItem>("WakeUpAttributeItem");
    registry.Register<UIRole>("UIRole");
    registry.Register<UIRoleSelect>("UIRoleSelect");
    registry.Register<UIRoleAttribute>("UIRoleAttribute");
    registry.Register<UIWakeUpFreeFragment>("UIWakeUpFreeFragment");
    registry.Register<UIRateUp>("UIRateUp");
    registry.Register<UIHeroReward>("UIHeroReward");
}

}  // namespace wg
