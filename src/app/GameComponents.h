#pragma once
// Registers every game component type that templates can author.
#include "engine/scene/ComponentRegistry.h"

namespace wg {

void RegisterGameComponents(eng::ComponentRegistry& registry);

}  // namespace wg
