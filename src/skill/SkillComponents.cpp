/*
 * Ties names to component classes for the engine's registry. The strings are what authored
 * templates refer to, so renaming one means changing those templates as well.
 */
#include "skill/SkillComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "skill/bullet/Bullet.h"
#include "skill/bullet/BulletMovement.h"
#include "skill/bullet/FollowPlayer.h"
#include "skill/weapons/MagicElf.h"

namespace wg {

void RegisterSkillComponents(eng::ComponentRegistry& registry) {
    registry.Register<Bullet>("Bullet");
    registry.Register<BulletLineMovement>("BulletLineMovement");
    registry.Register<BulletAccelMovement>("BulletAccelMovement");
    registry.Register<FollowPlayer>("FollowPlayer");
    registry.Register<SkillEffect_MagicElves>("SkillEffect_MagicElves");
}

}  // namespace wg
