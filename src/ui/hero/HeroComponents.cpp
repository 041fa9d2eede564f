#include "ui/hero/HeroComponents.h"

#include "ui/hero/CountDownTimeItem.h"
#include "ui/hero/RoleInfo.h"

namespace wg {

void RegisterHeroComponents(eng::ComponentRegistry& registry) {
    registry.Register<CountDownTimeItem>("CountDownTimeItem");
    registry.Register<RoleInfo>("RoleInfo");
}

}  // namespace wg
