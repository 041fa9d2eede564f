#pragma once
// The battle screen's component types that templates can author.
#include "engine/scene/ComponentRegistry.h"

namespace wg {

void RegisterBattleHudComponents(eng::ComponentRegistry& registry);

}  // namespace wg
