#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace wg {

// The hero screens and their widgets, under their class names.
void RegisterHeroComponents(eng::ComponentRegistry& registry);

}  // namespace wg
