/*
 * Ties component classes to their template names; "Enemy" and "EnemyAnim" must match the names the
 * content checks look up.
 */
#include "entity/EntityComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "entity/Enemy.h"
#include "entity/EnemyAnim.h"
#include "entity/StaticEntity.h"

namespace wg {

void RegisterEntityComponents(eng::ComponentRegistry& registry) {
    registry.Register<Enemy>("Enemy");
    registry.Register<EnemyAnim>("EnemyAnim");
    registry.Register<StaticEntity>("StaticEntity");
}

}  // namespace wg
