/*
 * Connects the effect classes to the string names under which the component registry knows them.
 */
#include "skill/effects/SkillEffectComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "skill/effects/SkillEffectBirdBoom.h"
#include "skill/effects/SkillEffectLightingRing.h"
#include "skill/effects/SkillEffectMagicCircle.h"
#include "skill/effects/SkillEffectMeteorite.h"
#include "skill/effects/SkillEffectSkeletonBomb.h"
#include "skill/effects/SkillEffectWhip.h"

namespace wg {

// Each string equals its class name but is a separate literal: renaming a class leaves the
// registered name as it was, and changing the string breaks templates that refer to it.
void RegisterSkillEffectComponents(eng::ComponentRegistry& registry) {
    registry.Register<SkillEffect_Whip>("SkillEffect_Whip");
    registry.Register<SkillEffect_LightingRing>("SkillEffect_LightingRing");
    registry.Register<SkillEffect_Meteorite>("SkillEffect_Meteorite");
    registry.Register<SkillEffect_MagicCircle>("SkillEffect_MagicCircle");
    registry.Register<SkillEffect_SkeletonBomb>("SkillEffect_SkeletonBomb");
    registry.Register<SkillEffect_BirdBoom>("SkillEffect_BirdBoom");
}

}  // namespace wg
